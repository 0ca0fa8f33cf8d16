/*
 * Checks how special candies disturb, clear and replace the pieces around them. The wave tests
 * watch a piece frame by frame while a blast pushes it aside, and expect it back in its cell with
 * its animator running. The others cover the merge of four candies into a striped one, the path of
 * a sweep, the block of a wrapped candy and the reuse of a candy object. A shared thread is that a
 * waving piece has its animator switched off, and both states must be undone afterwards.
 */
#include "board/model/factories/FxPool.h"
#include "board/model/pieces/Candy.h"
#include "board/model/pieces/QuietBoard.h"
#include "platform/animation/Animator.h"

#include <functional>

namespace {

/// What a piece went through while a blast's wave passed it, watched frame by frame.
struct Sway {
    // The clip that was playing just before the push. It stays empty if the piece never waved.
    std::string clipWhenPushed;
    float farthest = 0;
    // Starts as true and can only be cleared, so it means something only when the piece did wave.
    bool animatorOffWhileWaving = true;
};

Sway WatchSway(TestGame& game, Ref<Tile> piece, const std::function<void()>& blast) {
    const Vec2 home = piece->Position();
    const Ref<Animator> animator = piece->Get<Animator>();
    Sway sway;
    std::string clip = animator->CurrentState();
    blast();
    for (int frame = 0; frame < 90; ++frame) {
        // The clip comes from the end of the previous round, or from before the blast, because the
        // push switches the animator off and the state from before it is wanted.
        if (piece->waving && sway.clipWhenPushed.empty()) sway.clipWhenPushed = clip;
        if (piece->waving) sway.animatorOffWhileWaving &= !animator->IsEnabled();
        sway.farthest = std::max(sway.farthest, glm::distance(piece->Position(), home));
        clip = animator->CurrentState();
        game.RunFrame();
    }
    return sway;
}

/// Runs frames until the condition holds, for at most a second.
bool RunUntil(TestGame& game, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no frame. It
    // is asked once more at the end and should therefore have no side effects.
    for (int frame = 0; frame < 60 && !condition(); ++frame) game.RunFrame();
    return condition();
}

struct Blast {
    const char* name;
    std::pair<Vec2i, std::string> special;
    // A cell just outside the special's reach: the piece must be pushed by the blast but not
    // removed by it.
    Vec2i watched;
    /// The strength of the push over the distance from the blast.
    float push;
};

// The test framework takes the suffix of the test's name from this text, so a name must be unique
// and hold only letters, digits and underscores.
void PrintTo(const Blast& blast, std::ostream* out) { *out << blast.name; }

class Wave : public testing::TestWithParam<Blast> {};

// A piece two cells from a wrapped blast goes 1 / 2.6 out; one cell from a sweep's path, 0.5 / 1.3.
INSTANTIATE_TEST_SUITE_P(Blasts, Wave,
                         testing::Values(Blast{"Wrapped", {{1, 3}, "R@"}, {3, 3}, 1 / (2 * GameBoard::TILE_SIZE)},
                                         Blast{"Sweep", {{0, 3}, "R-"}, {3, 2}, 0.5f / GameBoard::TILE_SIZE}),
                         testing::PrintToStringParamName());

TEST_P(Wave, MovesAPieceThatHasJustLandedAndBringsItBack) {
    const Blast& blast = GetParam();
    TestGame game;
    game.Play(QuietLevel({blast.special}));
    const Ref<Tile> piece = PieceAt<Tile>(game, blast.watched.x, blast.watched.y);
    const Vec2 home = piece->Position();
    // Puts the piece into its landing clip, so that the wave has to take over from an animation
    // that is still moving it.
    piece->Get<Animator>()->SetTrigger("Land");
    const Sway sway =
        WatchSway(game, piece, [&] { game.Board()->ExplodeTile(blast.special.first.x, blast.special.first.y); });

    EXPECT_EQ(sway.clipWhenPushed, "Land");
    // Both blasts come to about 0.385: 1 / 2.6 for the wrapped candy and 0.5 / 1.3 for the sweep.
    EXPECT_NEAR(sway.farthest, blast.push, 0.01f);
    EXPECT_TRUE(sway.animatorOffWhileWaving);
    EXPECT_LT(glm::distance(piece->Position(), home), 1e-4f);
    EXPECT_FALSE(piece->waving);
    EXPECT_TRUE(piece->Get<Animator>()->IsEnabled());
}

TEST(Wave, APieceSwappedWhileItSwingsBackStaysInItsNewCell) {
    TestGame game;
    game.Play(QuietLevel({}));
    const auto [dragged, other] = SPARE_SWAP;
    const Ref<Tile> swinging = PieceAt<Tile>(game, other.x, other.y);
    swinging->PlayWave({0, 0.5f}, 0);
    game.Move(dragged, other);

    EXPECT_EQ(Vec2i(swinging->x, swinging->y), dragged);
    // The wave must end at the place of the new cell. A return to the spot where the swing began
    // would put the piece one cell off.
    EXPECT_LT(glm::distance(swinging->Position(), game.Board()->GetTilePosition(dragged.x, dragged.y)), 1e-4f);
    EXPECT_FALSE(swinging->waving);
}

TEST(Merge, SlidesItsCandiesWithTheirAnimatorsOffAndThenBreaksThem) {
    TestGame game;
    game.Play(QuietLevel({{{0, 2}, "R"}, {{1, 2}, "R"}, {{2, 2}, "G"}, {{3, 2}, "R"}, {{2, 1}, "R"}}));
    const Ref<GameBoard> board = game.Board();
    // The red candy from above completes the row R R R R, and the four merge into a striped candy
    // at (2, 2).
    game.Swap({2, 1}, {2, 2});
    const Ref<Tile> first = PieceAt<Tile>(game, 0, 2);
    ASSERT_TRUE(RunUntil(game, [first] { return first->waving; }));
    std::vector<Ref<Tile>> merging;
    // The pieces are collected now because the grid will later hold the new striped candy in their
    // place. The list includes the one that already lies at the target.
    for (int x = 0; x < 4; ++x) merging.push_back(PieceAt<Tile>(game, x, 2));
    const Vec2 target = board->GetTilePosition(2, 2);
    const float startingGap = glm::distance(merging.front()->Position(), target);
    for (const Ref<Tile> candy : merging) {
        EXPECT_TRUE(candy->waving);
        EXPECT_FALSE(candy->Get<Animator>()->IsEnabled());
    }

    game.Wait(0.1);
    EXPECT_LT(glm::distance(merging.front()->Position(), target), startingGap / 2);
    ASSERT_TRUE(RunUntil(game, [&game] { return game.PieceAt(2, 2) == "Red:V"; }));
    for (const Ref<Tile> candy : merging) {
        EXPECT_FALSE(candy->waving);
        EXPECT_TRUE(candy->Get<Animator>()->IsEnabled());
        EXPECT_EQ(candy->Get<Animator>()->CurrentState(), "Kill");
    }
}

TEST(Sweep, HitsEachCellOnceAndSparesAPieceThatIsDroppingIn) {
    TestGame game;
    game.Play(QuietLevel({{{3, 2}, "R-+Biscuit3"}, {{4, 2}, "Y+Biscuit3"}, {{1, 2}, "Y+Ice2"}, {{5, 2}, "rock"}}));
    const Ref<GameBoard> board = game.Board();
    PieceAt<Tile>(game, 0, 2)->firstFalling = true;
    board->ExplodeTile(3, 2);
    EXPECT_EQ(board->PhysicMoveCount, 1);
    game.Wait(2);

    // The falling piece, the iced candy and the rock are left, and the gap at the far right shows
    // that the sweep goes on past the rock.
    EXPECT_EQ(Gaps(*board)[2], "oo...o.");
    EXPECT_EQ(GapCount(*board), 4);
    EXPECT_EQ(board->GetLevelTile(1, 2)->aboveElement, ElementType::Ice);
    EXPECT_EQ(board->GetLevelTile(4, 2)->belowElement, ElementType::Biscuit2);
    // The biscuit drops from 3 to 1 here, but from 3 to 2 under the neighbour, which only the
    // sweep touched.
    EXPECT_EQ(board->GetLevelTile(3, 2)->belowElement, ElementType::Biscuit1) << "by the candy and by its sweep";
    EXPECT_EQ(board->PhysicMoveCount, 0);
    EXPECT_TRUE(board->fxPool->AllStripedEffectHideAll());
}

TEST(Sweep, ClearsTheSameCellsAtAnyFrameRate) {
    // At 10 frames a second the sweep has to cover several cells in one frame, and none of them
    // may be skipped. It also has to set off the striped candy at the far end, whose column is
    // cleared in turn.
    for (const int framesPerSecond : {10, 144}) {
        TestGame game(1, {.framesPerSecond = framesPerSecond});
        game.Play(QuietLevel({{{0, 1}, "R-"}, {{6, 1}, "R|"}}));
        game.Board()->ExplodeTile(0, 1);
        game.Wait(2);
        EXPECT_THAT(Gaps(*game.Board()),
                    testing::ElementsAre("oooooo.", ".......", "oooooo.", "oooooo.", "oooooo.", "oooooo.", "oooooo."));
    }
}

TEST(WrappedCandy, TakesItsBlockButNotTheCandiesThatAreMerging) {
    TestGame game;
    game.Play(QuietLevel({{{0, 0}, "R@"}}));
    PieceAt<Candy>(game, 1, 0)->isCreatingSpecial = true;
    const Ref<GameBoard> board = game.Board();
    // In the corner the block shrinks to two by two, and the marked candy at (1, 0) drops out,
    // which leaves three pieces. The matcher also fixes their order.
    EXPECT_THAT(PieceAt<Tile>(game, 0, 0)->Explode(),
                testing::ElementsAre(board->GetTile(0, 0), board->GetTile(0, 1), board->GetTile(1, 1)));
}

TEST(Candy, CarriesNothingFromOneUseToTheNext) {
    TestGame game;
    game.Play(QuietLevel({}));
    const Ref<Candy> candy = PieceAt<Candy>(game, 2, 2);
    Candy::TakeByBlast(candy->object, 1200);
    candy->firstFalling = candy->rocketed = true;
    candy->ResetForExplodeIce();
    candy->PlayWave({1, 0}, 0);
    game.Wait(0.05);
    // Switching the object off and on stands for a trip through the pool. The board is cleared in
    // between, so the frame that follows runs without one.
    candy->object->SetActive(false);
    candy->board = nullptr;
    candy->object->SetActive(true);
    game.RunFrame();

    EXPECT_EQ(candy->takenDamage, 50);
    EXPECT_FALSE(candy->firstFalling || candy->rocketed || candy->justExplodeIce || candy->isDestroyBySpecial);
    EXPECT_FALSE(candy->waving);
    // An offset left over from the wave would draw the reused candy beside its cell.
    EXPECT_EQ(candy->object->pose.offset, Vec2(0));
}

} // namespace
