/*
 * Plays the frog and snail modes on the fixture's small board, where each scripted swap in the top
 * row matches three candies. The fixtures below put the mode's goal into `level`, and a test may
 * alter the level further. game.Play then builds the board from it, so alterations have to come
 * before that call. Results are read from the board, the sounds and the modes' Instance objects
 * once the board has settled.
 */
#include "modes/ModeFixture.h"
#include "modes/frog/DrawLoveFrogPath.h"
#include "modes/frog/FrogModeController.h"
#include "modes/frog/FrogPrince.h"
#include "modes/snail/SnailMode.h"
#include "platform/draw/Text.h"

namespace {

using testing::ElementsAre;

class Frog : public ModeTest {
protected:
    Frog() {
        SetGoal<HoangTuEchGoal>(level).color = CandyColor::Red;
        // Four cells in a row make three hops, hence the "/3" of the step label.
        level.frogData = {{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    }

    static std::string Steps() { return FrogModeController::Instance->frogStepText->text; }
};

TEST_F(Frog, HopsOnceForEveryFiveCandiesAndKeepsTheRest) {
    game.Play(level);
    // Three reds and then three greens go, but only the goal's red counts: 3 is short of the 5
    // that a hop takes.
    MatchTopRow(2);
    EXPECT_EQ(Steps(), "0/3");

    // Three more reds make 6, so one hop uses 5 and 1 is kept. The frog trades places with the
    // orange candy of (1, 3).
    MatchTopRow();
    EXPECT_EQ(Steps(), "1/3");
    EXPECT_EQ(game.PieceAt(1, 3), "Frog");
    EXPECT_EQ(game.PieceAt(0, 3), "Orange");
    EXPECT_EQ(FrogPrince::Instance->collectCandyInTurn, 1);
    EXPECT_EQ(FrogModeController::Instance->frogPower->powerUI, 1);
}

TEST_F(Frog, LosesItsChargeBeforeAPieceThatCannotBeSwapped) {
    // Tiles are stored row by row, so this is the cell (2, 3), the frog's second hop.
    level.tiles[2 + 3 * level.width]->aboveElement = ElementType::Prison1;
    game.Play(level);
    // With the match's three reds this makes 17, enough for three hops. The first succeeds, the
    // prison stops the second, and what is left of the charge is dropped, not kept.
    FrogPrince::Instance->CollectCandy(14);
    MatchTopRow();
    EXPECT_TRUE(Heard("FrogNotMove"));
    EXPECT_EQ(Steps(), "1/3");
    EXPECT_EQ(FrogPrince::Instance->collectCandyInTurn, 0);
    EXPECT_EQ(FrogModeController::Instance->frogPower->powerUI, 0);
}

TEST_F(Frog, StopsOnItsPrizeAndCelebratesBeforeTheBonusRound) {
    game.Play(level);
    // 25 and 3 make 28, enough for five hops on a path that has only three.
    FrogPrince::Instance->CollectCandy(25);
    MatchTopRow();
    EXPECT_EQ(Steps(), "3/3");
    EXPECT_TRUE(game.IsShowing("WinPopup"));
    const std::vector<std::string> sounds = game.TakeSounds();
    // A sound that was not played is found at the end, so a missing FrogWin fails here as well.
    EXPECT_LT(std::ranges::find(sounds, "FrogWin"), std::ranges::find(sounds, "FruitParty"));
}

TEST_F(Frog, ItsPathIsDrawnWithTheRightCorners) {
    // Here y grows downwards: the path goes down, right, up, right and down. A corner is named
    // after its place in a box, so (0, 3), which joins the cell above to the one on its right, is
    // a bottom left corner.
    level.frogData = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {4, 1}, {4, 2}};
    game.Play(level);
    std::vector<std::string> pieces;
    for (const Ref<Object> piece : DrawLoveFrogPath::Instance->object->Children()) pieces.push_back(piece->name);
    EXPECT_THAT(pieces, ElementsAre("End", "Vertical", "CornerBottomLeft", "Horizontal", "CornerBottomRight",
                                    "Vertical", "CornerTopLeft", "Horizontal", "CornerTopRight", "End"));
}

class Snails : public ModeTest {
protected:
    Snails() : ModeTest("Rs Y O P Ys") { SetGoal<CollectSnailGoal>(level); }

    static std::string Left() { return SnailMode::Instance->snailTargetText->text; }
};

TEST_F(Snails, OneWokenByItsColourClimbsOutAndStrolls) {
    game.Play(level);
    EXPECT_EQ(Left(), "2");
    // Held from before the match, because the snail can't be looked up by its cell once it has
    // left the grid.
    const Ref<Object> red = game.Board()->GetTile(0, 1);
    MatchTopRow();
    EXPECT_EQ(Left(), "1");
    EXPECT_FALSE(game.Board()->IsOnGrid(red));
    EXPECT_EQ(game.PieceAt(4, 1), "Yellow:Snail");

    game.Wait(3);
    const Vec2 lawn = SnailMode::Instance->snailUIPos->Position();
    EXPECT_NEAR(red->Position().y, lawn.y, 0.01f);
    EXPECT_NE(red->Position().x, lawn.x);
}

TEST_F(Snails, OneLeftAloneForThreeMatchesSinks) {
    // Puts the plain blue tile of (4, 0) in place of the red snail at (0, 1), so that only the
    // yellow one is left.
    level.tiles[level.width] = level.tiles[4];
    game.Play(level);
    MatchTopRow(2);
    EXPECT_EQ(game.PieceAt(4, 1), "Yellow:Snail");
    MatchTopRow();
    // It sinks by trading places with the orange candy below it.
    EXPECT_EQ(game.PieceAt(4, 2), "Yellow:Snail");
    EXPECT_EQ(game.PieceAt(4, 1), "Orange");
}

TEST_F(Snails, OneThatCannotClimbRefusesAndSleepsAgain) {
    // Index 4 is the cell (4, 0), right above the yellow snail.
    level.tiles[4]->aboveElement = ElementType::Prison3;
    game.Play(level);
    const Ref<Snail> yellow = game.Board()->GetTile(4, 1)->Get<Snail>();
    // The match of reds does not wake a yellow snail, so the test does.
    yellow->TriggerMove();
    MatchTopRow();
    EXPECT_TRUE(Heard("snailNoMove"));
    EXPECT_EQ(yellow->y, 1);
    EXPECT_FALSE(yellow->moveTriggered);
}

TEST_F(Snails, TheLastOneWinsWhenAFloorCarriesItToTheTop) {
    // One match does both: it wakes the red snail, and the floor's move lifts the yellow one into
    // row 0.
    level.floors = {{{4, 1}, {4, 0}}};
    game.Play(level);
    MatchTopRow();
    EXPECT_TRUE(game.IsShowing("WinPopup"));
    EXPECT_TRUE(SnailMode::Instance->tickGo->IsActive());
}

} // namespace
