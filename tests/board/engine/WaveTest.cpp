/*
 * Measures how far the wave of a wrapped blast pushes a resting piece: 2 from half a cell's unit
 * away, 5 from 0.2 away, and nothing at distance zero, where one over the distance has no value.
 */
#include "board/model/pieces/QuietBoard.h"
#include "board/model/pieces/Tile.h"

namespace {

/// How far the piece strays from its cell while the wave of a blast at `blast` passes.
float FarthestSway(TestGame& game, Ref<Tile> piece, Vec2 blast) {
    const Vec2 home = piece->Position();
    game.Board()->ApplyWrappedBoomEffect(blast);
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        farthest = std::max(farthest, glm::distance(piece->Position(), home));
        game.RunFrame();
    }
    // The piece must be home again, or the next blast would be measured from a shifted start.
    EXPECT_LT(glm::distance(piece->Position(), home), 1e-4f);
    return farthest;
}

TEST(Wave, PushesEveryPieceButOneStandingOnTheBlastItselfByOneOverItsDistance) {
    TestGame game;
    game.Play(QuietLevel({}));
    const Ref<Tile> piece = PieceAt<Tile>(game, 3, 3);
    const Vec2 cell = piece->Position();
    EXPECT_EQ(FarthestSway(game, piece, cell), 0);
    EXPECT_NEAR(FarthestSway(game, piece, cell + Vec2(0.5f, 0)), 1 / 0.5f, 0.01f);
    EXPECT_NEAR(FarthestSway(game, piece, cell + Vec2(0, 0.2f)), 1 / 0.2f, 0.01f);
}

} // namespace
