/*
 * Plays small sketched boards and checks what each booster breaks, what it costs and when it does
 * nothing. A test unlocks and stocks a booster, picks it, presses a cell if the booster needs one,
 * and compares the board with a copy taken beforehand. The moment of that comparison matters: once
 * pieces fall, new candies also change cells that the booster never touched. Checks of stock and
 * moves can wait until the board has settled.
 */
#include "foundation/GameSetting.h"
#include "platform/draw/Text.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BuyBoosterButton.h"
#include "scenes/hud/GameUi.h"
#include "support/LogLines.h"
#include "support/TestGame.h"

#include <algorithm>

using testing::Contains;
using testing::Not;

namespace {

constexpr int STOCK = 2;
constexpr int SHOVEL_GIFT_LEVEL = 7;

// No three alike stand in a line, so nothing breaks until a booster or a move does it. There is
// still a move to make: swapping the third and fourth of the top row lines up three reds.
Level QuietLevel() {
    return SketchLevel({"R R G R O P Y", "O P Y B G R O", "Y B G R O P Y", "G R O P Y B G", "O P Y B G R O",
                        "Y B G R O P Y", "G R O P Y B G"});
}

class Boosters : public testing::Test {
protected:
    void Play(const Level& level, BoosterType booster, int stock = STOCK) {
        // The booster is unlocked and stocked after the game starts but before the level opens, so
        // the level finds both in place.
        game.Start();
        GameSetting::UnLockBooster(booster);
        GameSetting::SetBoosterNumber(booster, stock);
        game.Play(level);
    }
    void Pick(const std::string& booster) {
        game.Tap(booster);
        game.Wait(0.7);
    }
    /// Runs until the booster has done its work, which is before new candies fall and match by chance.
    void RunUntilPiecesFall() {
        // The bound of 600 frames makes a booster that never finishes fail the assertion below
        // instead of hanging the run.
        for (int frame = 0; frame < 600 && !game.Board()->isFalling; ++frame) game.RunFrame();
        ASSERT_TRUE(game.Board()->isFalling);
    }
    /// The cells whose piece is no longer the one in `before`.
    std::vector<int> ChangedSince(const GameBoard::Pieces& before) {
        std::vector<int> changed;
        for (int i = 0; i < std::ssize(before); ++i) {
            if (game.Board()->tiles[i] != before[i]) changed.push_back(i);
        }
        return changed;
    }
    // The number is kept in the settings and shown as text on the button, so the two could drift
    // apart; both are compared.
    void ExpectStock(BoosterType booster, int stock) {
        EXPECT_EQ(GameSetting::GetBoosterNumber(booster), stock);
        EXPECT_EQ(game.Board()->gameUi->GetBoosterButton(booster)->amountText->text, std::to_string(stock));
    }

    TestGame game;
};

TEST_F(Boosters, ShovelBreaksOnePieceForOneOfTheStockAndNoMove) {
    Play(QuietLevel(), BoosterType::Shovel);
    const auto before = game.Board()->tiles;
    // Two taps on the button and two presses on the board must count as one use: only (3, 3)
    // breaks, and the stock goes from 2 to 1.
    game.Tap("Shovel");
    Pick("Shovel");
    EXPECT_EQ(GameScene::Instance->ingameBoosterText->text, "Select a tile for the Shovel:");
    game.Press({3, 3});
    game.Press({4, 4});
    game.Wait(0.7);
    EXPECT_THAT(ChangedSince(before), testing::ElementsAre(game.Board()->GetIndex(3, 3)));

    game.Settle();
    ExpectStock(BoosterType::Shovel, STOCK - 1);
    EXPECT_EQ(game.Board()->currentLimit, 20);
    EXPECT_EQ(std::ranges::count(game.TakeEvents(), "BOSSTER_Shovel"), 1);
}

TEST_F(Boosters, ShovelTakesOneLayerOfIceAndLeavesTheCandy) {
    Play(SketchLevel({"R R G R", "O P Y B+Ice2", "Y B G O"}), BoosterType::Shovel);
    Pick("Shovel");
    game.Press({3, 1});
    game.Settle();
    EXPECT_EQ(game.Board()->GetLevelTile(3, 1)->aboveElement, ElementType::Ice);
    EXPECT_EQ(game.PieceAt(3, 1), "Blue");
}

TEST_F(Boosters, ARefusedCellOrATapOffTheBoardSpendsNothing) {
    Play(SketchLevel({"R R G R", "O P Y B", "Y B G rock"}), BoosterType::Shovel);
    // The first target is the rock in the bottom row, the second a point beyond the board. Either
    // one ends booster mode and brings the pause button back.
    for (const Vec2 target : {game.Board()->GetTilePosition(3, 2), Vec2(0, 6)}) {
        Pick("Shovel");
        ASSERT_TRUE(GameScene::Instance->boosterMode);
        EXPECT_THAT(game.Controls(), Not(Contains("Pause")));
        game.Click(target);
        game.Wait(0.5);
        EXPECT_FALSE(GameScene::Instance->boosterMode);
        EXPECT_THAT(game.Controls(), Contains("Pause"));
        ExpectStock(BoosterType::Shovel, STOCK);
    }
}

TEST_F(Boosters, BulldozerClearsItsWholeRowFromEitherSideAndNothingElse) {
    Level level = QuietLevel();
    // What lies below a candy belongs to the cell and does not fall, so a changed biscuit marks a
    // cell that was hit.
    for (const auto& cell : level.tiles) cell->belowElement = ElementType::Biscuit3;
    Play(level, BoosterType::Bulldozer);
    // The second drive starts while the first is still rolling out.
    for (const Vec2i target : {Vec2i(3, 0), Vec2i(4, 6)}) {
        // The biscuits are read afresh for each drive, because the first drive, and matches among
        // the candies that fell after it, may already have worn some down.
        std::vector<ElementType> expected;
        for (const auto& cell : game.Board()->level->tiles) expected.push_back(cell->belowElement);
        Pick("Bulldozer");
        game.Press(target);
        RunUntilPiecesFall();
        for (int i = 0; i < std::ssize(expected); ++i) {
            const bool wasHit = game.Board()->level->tiles[i]->belowElement != expected[i];
            // Dividing the index by the width gives the row: with 7 columns, cell 45 is in row 45
            // / 7 = 6, that of the second target.
            EXPECT_EQ(wasHit, i / level.width == target.y) << "cell " << i;
        }
        game.Settle();
    }
    ExpectStock(BoosterType::Bulldozer, STOCK - 2);
}

TEST_F(Boosters, BulldozerFinishesAnOffCentreRowBeforePiecesFall) {
    // The candies of the top row stand in columns 4 to 8, so the middle of the row is column 6
    // while that of the board is column 4. The biscuit at the far end shows whether the drive got
    // all the way before the fall.
    Play(SketchLevel({"# # # # Y R O B Y+Biscuit2", "R R G R O P Y G O", "O P Y B G R O P Y"}), BoosterType::Bulldozer);
    Pick("Bulldozer");
    game.Press({4, 0});
    RunUntilPiecesFall();
    EXPECT_EQ(game.Board()->GetLevelTile(8, 0)->belowElement, ElementType::Biscuit1);
}

TEST_F(Boosters, BlenderClearsTheMiddleFiveByFiveOnceForADoubleTap) {
    Play(QuietLevel(), BoosterType::Blender);
    const auto before = game.Board()->tiles;
    Pick("Blender");
    Pick("Blender");
    // The board is compared before it settles, since the row above the cleared square drops into
    // it and would add to the 25 cells.
    game.Wait(3.1);
    const std::vector<int> cleared = ChangedSince(before);
    EXPECT_EQ(cleared.size(), 25U);
    for (const int index : cleared) {
        // The middle of the board is (3, 3). A cell at (1, 5) is 2 away on both axes and inside
        // the square; one at (0, 3) is 3 away and outside.
        const Vec2i fromMiddle = glm::abs(game.Board()->GetPosition(index) - Vec2i(3));
        EXPECT_LE(std::max(fromMiddle.x, fromMiddle.y), 2);
    }
    game.Settle();
    ExpectStock(BoosterType::Blender, STOCK - 1);
}

TEST_F(Boosters, ExtraMovesArriveOneByOneAndOnceForADoubleTap) {
    Play(QuietLevel(), BoosterType::ExtraMoves);
    const LogLines log;
    Pick("ExtraMoves");
    // One of the five moves has arrived, 20 + 1 = 21. The second tap falls while the rest are
    // still coming, and the total must end at 25 rather than 30.
    EXPECT_EQ(game.Board()->currentLimit, 21);
    Pick("ExtraMoves");
    game.Settle();
    EXPECT_EQ(game.Board()->gameUi->limitText->text, "25");
    ExpectStock(BoosterType::ExtraMoves, STOCK - 1);
    EXPECT_EQ(std::ranges::count(log.lines, "Add Extra move"), 1);
}

TEST_F(Boosters, AnEmptyStockOffersMoreAndALockedButtonDoesNothing) {
    Play(QuietLevel(), BoosterType::Shovel, 0);
    // Only the shovel was unlocked, so the blender's button stays dead, while the shovel's stock
    // of 0 leads to the popup.
    game.Choose("Blender");
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
    game.Choose("Shovel");
    EXPECT_THAT(game.Popups(), testing::ElementsAre("BuyBoostersPopup"));
    EXPECT_EQ(GameSetting::GetBoosterNumber(BoosterType::Shovel), 0);
}

TEST_F(Boosters, OnlyABoosterThatTheLevelForbidsIsHidden) {
    Level level = QuietLevel();
    // ExtraMoves and the blender have no entry here, and a booster without an entry counts as
    // allowed.
    level.availableBoosters = {{BoosterType::Bulldozer, false}, {BoosterType::Shovel, true}};
    game.Play(level);
    EXPECT_THAT(game.Controls(), testing::IsSupersetOf({"Shovel", "Blender", "ExtraMoves"}));
    EXPECT_THAT(game.Controls(), Not(Contains("Bulldozer")));
}

TEST_F(Boosters, ARestartBreaksOffWhateverIsPlaying) {
    for (const BoosterType booster :
         {BoosterType::Shovel, BoosterType::Bulldozer, BoosterType::ExtraMoves, BoosterType::Blender}) {
        SCOPED_TRACE(NameOf(booster));
        Play(QuietLevel(), booster);
        Pick(NameOf(booster));
        game.Press({3, 3});
        game.Wait(0.2);
        GameScene::Instance->RestartGame();
        // The copy is taken right after the restart, so anything the interrupted booster still did
        // to the new board would show as a change.
        const auto dealt = game.Board()->tiles;
        game.Wait(5);
        game.Settle();
        EXPECT_THAT(ChangedSince(dealt), testing::IsEmpty());
        EXPECT_EQ(game.Board()->currentLimit, 20);
    }
}

TEST_F(Boosters, TheGiftIsOfferedUntilItIsClaimedAndGivenOnce) {
    Level level = QuietLevel();
    level.id = SHOVEL_GIFT_LEVEL;
    game.Play(level);
    ASSERT_THAT(game.Controls(), Contains("Claim"));

    // The first visit ended without a claim, so the gift has to be on offer again after the
    // restart.
    game.Restart();
    game.Play(level);
    game.Tap("Claim");
    game.Tap("Claim");
    // The goals popup follows the claim with a delay: it is absent at 0.6 s and present at 1 s.
    game.Wait(0.6);
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
    game.Wait(0.4);
    EXPECT_THAT(game.Popups(), testing::ElementsAre("LevelGoalsPopup"));
    EXPECT_TRUE(GameSetting::IsBoosterUnlocked(BoosterType::Shovel));
    ExpectStock(BoosterType::Shovel, 3);

    game.Play(level);
    EXPECT_THAT(game.Controls(), Not(Contains("Claim")));
    ExpectStock(BoosterType::Shovel, 3);
}

} // namespace
