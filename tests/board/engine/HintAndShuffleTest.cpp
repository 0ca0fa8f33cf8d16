/*
 * Covers the hint for an idle player and the notice shown during a shuffle. The shuffle tests
 * share a helper that brings a board without a swap to the point where the notice is up; each then
 * lets the shuffle finish or cuts it short.
 */
#include "board/engine/BoardFixture.h"
#include "platform/animation/Animator.h"
#include "scenes/GameScene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Hint, ShowsItselfOnAPieceWhoseAnimatorWasLeftOff) {
    TestGame game;
    game.Play(SketchLevel({"R R G R B"}));
    // Column 1 belongs to the line R R _ R that the hint marks.
    const Ref<Animator> animator = game.Board()->GetTile(1, 0)->Get<Animator>();
    animator->SetEnabled(false);
    game.Wait(6.5);
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_EQ(animator->CurrentState(), "SuggestedMatch");
}

/// Plays a board on which no swap is left, and shuffles it until its notice is up.
GameBoard& ShuffledUnderItsNotice(TestGame& game) {
    game.Play(SketchLevel({"R G B Y P", "B Y R G O", "O P G B R", "G B O P Y"}));
    GameBoard& board = *game.Board();
    board.ShuffleLevel();
    // Long enough for the notice to appear, short enough that the shuffle is still running.
    game.Wait(1);
    EXPECT_THAT(game.Popups(), ElementsAre("RegenLevelPopup"));
    return board;
}

TEST(Shuffle, ItsNoticeCoversEveryControlUntilTheNewColoursStand) {
    TestGame game;
    GameBoard& board = ShuffledUnderItsNotice(game);
    EXPECT_THAT(game.Controls(), IsEmpty());
    // Pausing and going on must neither remove the notice nor leave a second popup beside it.
    game.SetPaused(true);
    game.SetPaused(false);
    EXPECT_THAT(game.Popups(), ElementsAre("RegenLevelPopup"));

    game.Settle();
    EXPECT_FALSE(board.isShuffling);
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST(Shuffle, TheEndOfTheLevelTakesDownTheNoticeOfTheShuffleItStops) {
    TestGame game;
    GameBoard& board = ShuffledUnderItsNotice(game);
    // Ends the level in the middle of the shuffle, which then cannot take down its own notice in
    // the usual way.
    board.gameScene->EndGame();
    game.Wait(1);
    EXPECT_FALSE(board.isShuffling);
    EXPECT_THAT(game.Popups(), IsEmpty());
}

} // namespace
