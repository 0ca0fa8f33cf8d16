// Input, falling, goals, hints, shuffles and the end of a level.

#include "board/engine/BoardFixture.h"

#include "board/model/level/LevelCheck.h"
#include "foundation/Lease.h"
#include "platform/animation/Animator.h"
#include "scenes/GameScene.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Holds one game for each test. The expected boards can be traced by hand: y counts downwards from
// 0, and under a lid the first row of the sketch is y 1.
class Board : public testing::Test {
protected:
    Board() { game.UseScoresAtCreation(); }

    // Plays a level whose single move is the given one, so the level ends as soon as the board has
    // settled. `Refill` stands between the two calls because it needs the board of the level in
    // play, and the letters must be queued before the match makes room for new candies. The limit
    // is set on this function's own copy of the level.
    void PlayLastMove(Level level, Vec2i from, Vec2i to, std::string_view refill = "") {
        level.limit = 1;
        game.Play(level);
        Refill(board(), refill);
        game.Move(from, to);
    }
    // Looked up at each call, so tests need not keep a reference across a restart.
    GameBoard& board() { return *game.Board(); }

    TestGame game;
};

TEST_F(Board, OnlyANeighbourSwapThatMatchesSpendsAMove) {
    const Sketch start{"R R G R B", "Y P R+Ice O G"};
    game.Play(SketchLevel(start));
    // Gives R R G B R, which has no line, so the swap is refused with a sound.
    game.Move({3, 0}, {4, 0});
    EXPECT_THAT(game.TakeSounds(), Contains("MatchError"));
    // The red at (2, 1) would complete a line but is held by ice, and the next pair touches only
    // at a corner. Neither counts as an attempt, so there is no error sound.
    game.Move({2, 0}, {2, 1});
    game.Move({2, 0}, {3, 1});
    EXPECT_THAT(game.TakeSounds(), Not(Contains("MatchError")));
    EXPECT_EQ(Draw(board()), start);
    EXPECT_EQ(board().currentLimit, 20);

    game.Move({3, 0}, {2, 0});
    EXPECT_EQ(board().currentLimit, 19);
}

TEST_F(Board, DealsLargeBoardsOfFewColorsWithoutAMatchAndWithASwap) {
    Level level = SketchLevel(Sketch(9, "? ? ? ? ? ? ? ? ?"));
    // Keeps just as many colours as the check demands at least for 81 cells, the hardest deal it
    // allows.
    level.availableColors.resize(LevelCheck::FewestColors(9 * 9));
    game.Play(level);
    EXPECT_FALSE(board().ExistMatchInGame());
    EXPECT_TRUE(board().CanSwapInLevel());
    EXPECT_EQ(board().gameState.score, 0);
}

TEST_F(Board, AFixedMatchIsPlayedOutBeforeTheFirstMove) {
    game.Play(UnderLid({"R R R B B G B"}));
    EXPECT_THAT(DrawUnderLid(board()), ElementsAre("_ _ _ B B G B"));
    // Still the full 20: a match that the level itself brings costs no move.
    EXPECT_EQ(board().currentLimit, 20);
}

TEST_F(Board, PiecesFallPastHolesAndColumnsUnderHolesRefill) {
    // The swap clears the first three cells of the bottom row. B and Y drop past the holes at y 1,
    // and the letters go to the columns from left to right: O to column 0, G below the hole of
    // column 1, P to column 2.
    PlayLastMove(SketchLevel({"B # Y O", "# P # B", "R R G R"}), {3, 2}, {2, 2}, "OGP");
    EXPECT_THAT(Draw(board()), ElementsAre("O # P O", "# G # B", "B P Y G"));
}

TEST_F(Board, ACellUnderARockIsFilledFromTheSideAndItsFeederRefilled) {
    // Nothing can fall through the rock into (1, 2). P enters column 0 and slides into that cell,
    // after which column 0 is filled a second time, with O.
    PlayLastMove(SketchLevel({"# # # #", "B rock Y O", "R R G R"}), {3, 2}, {2, 2}, "PGO");
    EXPECT_THAT(Draw(board()), ElementsAre("# # # #", "O rock G O", "B P Y G"));
}

TEST_F(Board, AFallingPieceIsCaughtInAPrison) {
    // The swap clears the three cells at the bottom of column 0. B falls one cell into the prison
    // and stays, though there is room below it.
    PlayLastMove(UnderLid({"B #", "_+Prison1 #", "R #", "R #", "G R"}), {1, 5}, {0, 5});
    EXPECT_THAT(DrawUnderLid(board()), ElementsAre("_ #", "B+Prison1 #", "_ #", "_ #", "_ G"));
}

TEST_F(Board, OldAndNewPiecesFallThroughAPortal) {
    Level level = SketchLevel({"B # R #", "Y # R #", "# # G R"});
    // Pieces leave column 0 at (0, 1) and come out at (2, 0). Three reds vanish from column 2, so
    // Y, B and the new P pass through in that order, and O and B fill up column 0.
    level.teleports = {{0, 1, 0}, {2, 0, 1}};
    PlayLastMove(level, {3, 2}, {2, 2}, "POB");
    EXPECT_THAT(Draw(board()), ElementsAre("B # P #", "O # B #", "# # Y G"));
}

TEST_F(Board, APieceThatSlidesBackIntoItsPortalComesToRest) {
    Level level = UnderLid({"_ B rock # # #", "_ rock R R G R"});
    // B at (1, 1) lies on a rock and can slide to (0, 2), from where the portal brings it back to
    // (1, 1). Without a stop it would circle for ever; the popup proves that the move came to an
    // end.
    level.teleports = {{0, 2, 0}, {1, 1, 1}};
    // Tiles are stored row by row, so this is the cell (2, 2).
    level.tiles[2 + 2 * level.width]->aboveElement = ElementType::Prison3;
    PlayLastMove(level, {5, 2}, {4, 2});
    EXPECT_TRUE(game.IsShowing("NoMovesOrTimePopup"));
}

TEST_F(Board, EveryFloorMovesOnceEvenWhenTheFirstLeavesAGap) {
    Level level = UnderLid({"# # # # rock Y rock # #", "R R G R B _+Ice rock P O"});
    // The match empties (2, 2) on the first floor, whose G then moves there from (3, 2). The
    // second floor must still turn P O into O P, exactly once.
    level.floors = {{{2, 2}, {3, 2}}, {{7, 2}, {8, 2}}};
    PlayLastMove(level, {3, 2}, {2, 2});
    EXPECT_THAT(DrawUnderLid(board()).back(), testing::EndsWith("rock O P"));
    EXPECT_EQ(game.PieceAt(2, 2), "Green");
}

TEST_F(Board, CascadesEarnACompliment) {
    PlayLastMove(SketchLevel({"R R G R"}), {3, 0}, {2, 0}, "BBBOPY");
    EXPECT_THAT(Draw(board()), ElementsAre("O P Y G"));
    // Two lines of three at 150 each: the reds of the move, then the three blues that drop in.
    EXPECT_EQ(board().gameState.score, 300);
    EXPECT_THAT(game.TakeSounds(), Contains("Combo1"));
}

TEST_F(Board, AnItemLeavesAtItsExitAndTheNextDropsIn) {
    Level level = SketchLevel({"cherry B Y O", "R R G R"});
    // Two are wanted and one leaves, so another cherry is still owed and appears at the top
    // without using up a letter.
    SetGoal<CollectCollectableGoal>(level).amount = 2;
    level.bringdownPositions = {{0, 1}};
    PlayLastMove(level, {3, 1}, {2, 1}, "PGP");
    EXPECT_THAT(Draw(board()), ElementsAre("cherry G P O", "P B Y G"));
    EXPECT_EQ(board().gameState.collectedCollectables[CollectableType::Cherry], 1);
    EXPECT_EQ(board().gameState.score, 150 + 2000);
}

TEST_F(Board, AMonkeyAtTheTopJumpsToTheBottom) {
    // The match is made in other columns, so column 0 changes through the jump alone: monkey and
    // bottom piece trade places.
    PlayLastMove(SketchLevel({"Bm # rock rock rock rock", "Y # # # # #", "P # R R G R"}), {5, 2}, {4, 2});
    EXPECT_EQ(game.PieceAt(0, 0), "Purple");
    EXPECT_EQ(game.PieceAt(0, 2), "Blue:Monkey");
}

TEST_F(Board, ABlastedChocolateCountsOnceAndTheLastOneWinsOnTheLastMove) {
    // The matched R- sweeps its row and so reaches the chocolate at the far end, which touches
    // none of the matched reds.
    Level level = UnderLid({"R- R G R B choc"});
    SetGoal<DestroyAllChocolateGoal>(level);
    PlayLastMove(level, {3, 1}, {2, 1});
    EXPECT_EQ(board().gameState.collectedSpecialBlocks[SpecialBlockType::Chocolate], 1);
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST_F(Board, TheLastBiscuitUnderAnEmptyCellWinsOnTheLastMove) {
    Level level = UnderLid({"R- R G R _+Biscuit1"});
    SetGoal<CollectAllBiscuitGoal>(level);
    PlayLastMove(level, {3, 1}, {2, 1});
    EXPECT_EQ(board().gameState.score, 700 + 100 + 100 + 500);
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST_F(Board, TheLastPrisonBarCountsForItsGoal) {
    Level level = UnderLid({"R+Prison1 R G R"});
    auto& goal = SetGoal<CollectElementGoal>(level);
    goal.elementType = ElementType::Prison1;
    goal.amount = 1;
    PlayLastMove(level, {3, 1}, {2, 1});
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST_F(Board, AnUncoveredTeddyIsCollected) {
    Level level = UnderLid({"R+TeddyX1 R G R"});
    SetGoal<CollectAllTeddiesGoal>(level);
    // Row 1, as the lid takes row 0.
    level.teddies = {{.startY = 1, .teddyList = {4}}};
    PlayLastMove(level, {3, 1}, {2, 1});
    EXPECT_EQ(board().gameState.score, 150 + 100 + 5000 + 5000);
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST_F(Board, TheBonusRoundSpendsEveryMoveAndBreaksIceOnEmptyCells) {
    Level level = UnderLid({"B B cherry B rock _+Ice2"});
    SetGoal<CollectCandyGoal>(level).amount = 3;
    // The winning move leaves 3 of the 4, which is the factor 3 in the score below; the factor 2
    // is the two layers of the ice.
    level.limit = 4;
    game.Play(level);
    game.Move({3, 1}, {2, 1});
    EXPECT_TRUE(game.IsShowing("WinPopup"));
    EXPECT_EQ(board().currentLimit, 0);
    EXPECT_EQ(board().gameState.score, 150 + 3 * 500 + 3 * 1000 + 2 * 180);
}

TEST_F(Board, TheBonusRoundEndsThoughItsSpecialsLeaveNothingToFall) {
    // Both specials stand between rocks under the lid, so nothing can fall once they have gone
    // off. The round has to notice its end without any falling piece.
    Level level = UnderLid({"B B G B rock R| rock P@"});
    SetGoal<CollectCandyGoal>(level).amount = 3;
    PlayLastMove(level, {3, 1}, {2, 1});
    EXPECT_THAT(DrawUnderLid(board()), ElementsAre("_ _ _ G rock _ rock _"));
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST_F(Board, AnIdlePlayerIsShownTheLineOfASwap) {
    game.Play(SketchLevel({"R R G R B"}));
    const auto hinted = [this] {
        std::vector<int> columns;
        for (int x = 0; x < board().level->width; ++x) {
            if (board().GetTile(x, 0)->Get<Animator>()->CurrentState() == "SuggestedMatch") columns.push_back(x);
        }
        return columns;
    };
    game.Wait(4);
    EXPECT_THAT(hinted(), ElementsAre());
    game.Wait(2.5);
    // Moving the R of column 3 to column 2 makes the line. The pieces that will form it are
    // marked, not the G that gives way.
    EXPECT_THAT(hinted(), ElementsAre(0, 1, 3));
}

TEST_F(Board, ABoardWithoutASwapIsShuffledAndKeepsItsSpecials) {
    game.Play(SketchLevel({"R G B Y P", "B Y R| G O", "O P G B R", "G B O P Y"}));
    EXPECT_TRUE(board().CanSwapInLevel());
    EXPECT_FALSE(board().ExistMatchInGame());
    EXPECT_EQ(game.PieceAt(2, 1), "Red:V");
    // A shuffle costs no move.
    EXPECT_EQ(board().currentLimit, 20);
}

TEST_F(Board, ABoardThatNoShuffleCanHelpIsLost) {
    game.Play(UnderLid({"R R G R"}));
    // Leaves a single G with nothing to refill the row. Moves remain, so the loss comes from the
    // lack of a swap.
    game.Move({3, 1}, {2, 1});
    EXPECT_THAT(game.Popups(), ElementsAre("LosePopup"));
}

// The board is tested after deals 15 to 74; the 75th deal is the last, and loses whatever it brings.
TEST(Shuffle, TestsTheDealsFromTheFifteenthToTheSeventyFourth) {
    // Each pair names the one deal that brings a swap and whether the level is lost all the same.
    // The four stand on both sides of both limits.
    const std::vector<std::pair<int, bool>> lostWhenOnlyThisDealHelps{{14, true}, {15, false}, {74, false}, {75, true}};
    for (const auto& [helpingDeal, lost] : lostWhenOnlyThisDealHelps) {
        SCOPED_TRACE(helpingDeal);
        TestGame game;
        // Only the last candy is dealt anew, and only a blue one there leaves a swap.
        game.Play(UnderLid({"B3 B3 R3 B"}));
        GameBoard& board = *game.Board();
        const auto dealNext = [&board, helpingDeal](int deal) {
            board.level->availableColors = {deal == helpingDeal ? CandyColor::Blue : CandyColor::Green};
        };
        // The colours must be set before the deal that uses them, so the first are chosen before
        // the shuffle starts.
        dealNext(1);
        board.ShuffleLevel();
        int deals = 0;
        // The lease turns false once the tile it was taken on has been replaced, which marks one
        // deal. It is then renewed on the new tile, and the colours are set for the deal after:
        // when deal 1 is seen, those of deal 2.
        for (Lease dealt(board.GetTile(3, 1)); board.isShuffling; game.RunFrame()) {
            if (dealt) continue;
            dealt = Lease(board.GetTile(3, 1));
            dealNext(++deals + 1);
        }
        game.Settle();
        // A shuffle that helps stops at that deal. With deal 14 the blue candy goes by untested,
        // and the rest are green up to the 75th.
        EXPECT_EQ(deals, lost ? 75 : helpingDeal);
        EXPECT_EQ(game.IsShowing("LosePopup"), lost);
    }
}

TEST_F(Board, TheWarningPlaysOnceAtFiveMoves) {
    // The last four candies keep a swap open after the match, so the board is neither shuffled nor
    // lost while the sounds are checked.
    Level level = UnderLid({"R R G R B B Y B"});
    level.limit = 6;
    game.Play(level);
    game.Move({3, 1}, {2, 1});
    EXPECT_THAT(game.TakeSounds(), Contains("WarningMove").Times(1));
    // Settles the board again with the count still at five, which must not repeat the warning.
    board().ApplyGravity(0);
    game.Settle();
    EXPECT_THAT(game.TakeSounds(), Not(Contains("WarningMove")));
}

TEST_F(Board, ARestartAtAnyMomentOfABusyMoveStartsClean) {
    const Sketch start{"* R- G bee2 Y", "rocket1 R B@ R O", "P+Ice G| R choc B2", "Bm O Y+Biscuit2 * G"};
    game.Play(SketchLevel(start));
    // Compared with a drawing and not with `start`, since a drawing leaves out health: "bee2"
    // comes back as "bee".
    const Sketch fresh = Draw(board());
    // Tries 26 moments, from 0.05 to 8.8 seconds after the swap.
    for (double moment = 0.05; moment < 9; moment += 0.35) {
        SCOPED_TRACE(moment);
        game.Swap({0, 0}, {1, 0});
        game.Wait(moment);
        GameScene::Instance->RestartGame();
        game.Settle();
        // Gives anything left over from the interrupted move time to show itself on the new board.
        game.Wait(2);
        ASSERT_EQ(Draw(board()), fresh);
        ASSERT_EQ(board().gameState.score, 0);
        ASSERT_EQ(board().currentLimit, 20);
        ASSERT_EQ(board().PhysicMoveCount, 0);
        ASSERT_THAT(game.Popups(), ElementsAre());
    }
}

} // namespace
