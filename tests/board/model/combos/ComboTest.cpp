/*
 * Swaps special pieces on boards from QuietLevel and checks what each pair does. The table of
 * blasts compares the emptied cells, the score and the combo counter after the swap has run
 * without gravity, so the gaps stay where the blast made them. The other tests look at how a color
 * bomb treats its partner's color and at the effects shown for two wrapped candies.
 */
#include "board/model/factories/FxPool.h"
#include "board/model/pieces/QuietBoard.h"

namespace {

using Kind = MatchSpecialCandyGoalType;

struct Blast {
    const char* name;
    const char* dragged;
    const char* other;
    Vec2i to;
    Kind kind;
    // Written as a sum to show its parts. Two striped candies meeting at (3, 2) clear a row and a
    // column of seven, 13 cells in all; without the pair itself 11 are left, so the score is 8000
    // + 11 * 120 = 9320.
    int score;
    // The board after the blast, one string for each row from the top, with a dot for an emptied
    // cell.
    std::vector<std::string> gaps;
};

class ComboBlast : public testing::TestWithParam<Blast> {};

TEST_P(ComboBlast, ClearsItsShapeFromWhereTheDraggedPieceLanded) {
    const Blast& blast = GetParam();
    // The dragged piece starts one cell to the right and lands on blast.to, the cell the shape is
    // centred on.
    const Vec2i from = blast.to + Vec2i(1, 0);
    TestGame game;
    game.UseScoresAtCreation();
    game.Play(QuietLevel({{from, blast.dragged}, {blast.to, blast.other}}));
    game.Swap(from, blast.to);
    WaitWithoutGravity(game, 2);

    const GameBoard& board = *game.Board();
    EXPECT_EQ(Gaps(board), blast.gaps);
    EXPECT_EQ(board.gameState.score, blast.score);
    EXPECT_EQ(board.gameState.collectedMatchSpecialCandy[blast.kind], 1);
    // Nothing may still be counted as moving once the blast is over.
    EXPECT_EQ(board.PhysicMoveCount, 0);
}

// What a swapped candy's own sweep or blast reaches first is worth its first-use 100.
// clang-format off
const Blast BLASTS[] = {
    {"TwoStriped", "R-", "Y-", {3, 2}, Kind::StripedXStriped, 8000 + 11 * 120,
     {"ooo.ooo", "ooo.ooo", ".......", "ooo.ooo", "ooo.ooo", "ooo.ooo", "ooo.ooo"}},
    {"StripedAndWrapped", "R-", "Y@", {3, 2}, Kind::StripedXWrapped, 8000 + 5 * 100 + 14 * 180,
     {"ooooooo", ".......", ".......", ".......", "ooooooo", "ooooooo", "ooooooo"}},
    {"StripedAndWrappedAtTheEdge", "R|", "Y@", {0, 2}, Kind::StripedXWrapped, 8000 + 6 * 100 + 6 * 180,
     {"..ooooo", "..ooooo", "..ooooo", "..ooooo", "..ooooo", "..ooooo", "..ooooo"}},
    {"TwoWrappedInTheCorner", "R@", "Y@", {0, 0}, Kind::WrappedXWrapped, 2400 + 2 * 50 + 4 * 100 + 3 * 150,
     {"...oooo", "...oooo", "...oooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}},
    {"TwoColorBombs", "*", "*", {3, 2}, Kind::BoomXBoom, 8000 + 47 * 50,
     {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Combo, ComboBlast, testing::ValuesIn(BLASTS),
                         [](const auto& info) { return info.param.name; });

TEST(Combo, AColorBombTreatsTheCandiesOfAColorLikeItsPartner) {
    struct Case {
        const char* partner;
        int striped, wrapped;
    };
    for (const Case& pair : {Case{"R", 0, 0}, Case{"R|", 2, 0}, Case{"R@", 0, 2}}) {
        SCOPED_TRACE(pair.partner);
        TestGame game;
        // The Red at (5, 4) is far from the swap, so it goes only if the bomb picks out its color.
        // With the partner that makes the two Reds expected below.
        game.Play(QuietLevel({{{1, 1}, "*"}, {{2, 1}, pair.partner}, {{5, 4}, "R"}}));
        game.Swap({1, 1}, {2, 1});
        WaitWithoutGravity(game, 4);

        const GameState& state = game.Board()->gameState;
        EXPECT_EQ(TimesShown(game.Board()->fxPool->boomActivePool), 0) << "the bomb fires without a charge effect";
        EXPECT_EQ(state.collectedCandies[CandyColor::Red], 2);
        EXPECT_EQ(state.collectedComonSpecialCandy[ComonSpecialCandyType::Striped], pair.striped);
        EXPECT_EQ(state.collectedComonSpecialCandy[ComonSpecialCandyType::Wrapped], pair.wrapped);
        // Two striped candies count as one combo, so 2 / 2 = 1, and a plain partner gives 0.
        EXPECT_EQ(state.collectedMatchSpecialCandy[Kind::StripedXBoom], pair.striped / 2);
        EXPECT_EQ(state.collectedMatchSpecialCandy[Kind::WrappedXBoom], pair.wrapped / 2);
        EXPECT_EQ(state.collectedMatchSpecialCandy[Kind::BoomXBoom], 0);
    }
}

TEST(Combo, TwoWrappedCandiesShowTheBlastAtItsOwnSize) {
    TestGame game;
    game.Play(QuietLevel({{{1, 2}, "R@"}, {{2, 2}, "Y@"}}));
    const GameBoard& board = *game.Board();
    game.Swap({1, 2}, {2, 2});
    // Stops at the frame that counts the pair, while its effects are still showing. The limit of
    // 60 frames ends the test if the combo never comes.
    for (int frame = 0; frame < 60 && board.gameState.collectedMatchSpecialCandy[Kind::WrappedXWrapped] == 0; ++frame) {
        game.RunFrame();
    }

    int shown = 0;
    for (const Ref<Object> blast : board.fxPool->wrappedCandyExplosion->object->Children()) {
        // The pool keeps idle effects among its children, and they must not be counted.
        if (!blast->IsActive()) continue;
        ++shown;
        EXPECT_EQ(blast->Scale(), Vec2(1)) << blast->Scale().x;
    }
    EXPECT_EQ(shown, 3) << "one for each wrapped candy and one for the pair";
}

} // namespace
