/*
 * Ends levels by spending the last move or losing a duel, then answers the popups that follow.
 * Playing on costs 150 coins and gives five moves. The starting balances sit at or around that
 * price, so a payment made twice, or made when it should not be, shows in the coins left.
 */
#include "scenes/ScreensTest.h"

#include "scenes/GameScene.h"
#include "scenes/map/LevelScene.h"

class OutOfMoves : public ScreensTest {
protected:
    void RunOutWith(int coins) {
        // One move against a goal of 99: a single match uses up the moves without winning.
        game.Play(SmallLevel(1, 99));
        CoinsSystem::SetCoin(coins);
        MakeMatch();
        ASSERT_THAT(game.Popups(), ElementsAre("NoMovesOrTimePopup"));
    }
};

// The parameter is the gap in seconds between the two taps.
class PlayingOn : public OutOfMoves, public testing::WithParamInterface<double> {};

TEST_P(PlayingOn, IsPaidOnceHoweverItIsTapped) {
    RunOutWith(400);
    DoubleTap("PlayOn", GetParam());
    // 400 - 150 = 250. A second payment could be afforded and would leave 100.
    EXPECT_EQ(CoinsSystem::Coin(), 250);
    EXPECT_EQ(game.Board()->currentLimit, 5);
    EXPECT_FALSE(GameScene::Instance->gameFinished);
}
INSTANTIATE_TEST_SUITE_P(Gaps, PlayingOn, testing::Values(0.0, 0.2, 0.5));

TEST_F(OutOfMoves, TwoAnswersInOneMomentCountOnce) {
    RunOutWith(150);
    // Tapped without waiting, so the second answer arrives while this one is still being handled.
    // The coins would just cover it, yet the first answer stands.
    game.Tap("Close");
    game.Choose("PlayOn");
    EXPECT_THAT(game.Popups(), ElementsAre("LosePopup"));
    EXPECT_EQ(CoinsSystem::Coin(), 150);
}

TEST_F(OutOfMoves, TooFewCoinsLeadToTheShopAndBack) {
    RunOutWith(149);
    game.Choose("PlayOn");
    EXPECT_THAT(game.Popups(), ElementsAre("ShopPopup"));
    EXPECT_EQ(CoinsSystem::Coin(), 149);
    WatchVideo();
    game.Wait(3);
    // The second tap must not reach the popup that returns beneath the shop and close that one
    // too.
    DoubleTap("Close", 0.05);
    EXPECT_THAT(game.Popups(), ElementsAre("NoMovesOrTimePopup"));
    game.Choose("PlayOn");
    // 149 + 100 from the video - 150 = 99.
    EXPECT_EQ(CoinsSystem::Coin(), 99);
    EXPECT_EQ(game.Board()->currentLimit, 5);
}

TEST_F(OutOfMoves, PlayingOnClicksOnlyWhenThePlayerIsSentToTheShop) {
    RunOutWith(149);
    EXPECT_THAT(ExpectClickOnlyOnTheWayToTheShop("PlayOn", 150), Contains("BuyMoreMove"));
    EXPECT_EQ(game.Board()->currentLimit, 5);
}

TEST_F(OutOfMoves, AVideoBuysTheMoves) {
    RunOutWith(0);
    WatchVideo();
    EXPECT_EQ(game.Board()->currentLimit, 5);
    EXPECT_THAT(game.TakeEvents(), Contains("WATCH_VIDEO_OUT_OF_MOVES"));
}

TEST_F(OutOfMoves, RefusingLosesAndTheLevelCanBeRetriedOrLeft) {
    RunOutWith(500);
    game.Choose("Close");
    EXPECT_THAT(PopupTexts(), AllOf(Contains("Level 900"), Contains("99")));
    DoubleTap("Retry", 0.2);
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_EQ(game.Board()->currentLimit, 1);

    MakeMatch();
    game.Choose("Close");
    game.Choose("Map");
    EXPECT_EQ(SceneLoader::ActiveName(), "LevelScene");
    EXPECT_EQ(CoinsSystem::Coin(), 500);
}

TEST_F(OutOfMoves, ADuelIsAnnouncedAndLostInItsOwnWords) {
    Level duel = SmallLevel(5, 0);
    duel.goals = {std::make_shared<BossPvPGoal>()};
    game.AddLevel(duel);
    OpenMap();
    The<LevelScene>()->OpenLevel(duel.id);
    game.Settle();
    EXPECT_THAT(PopupTexts(), ElementsAre("Level 900", "WHO IS THE BOSS !", "Play"));
    game.Tap("Play");
    // Catches the announcement while it is still on screen. The settling afterwards lets it pass
    // before the duel is ended.
    game.Wait(1);
    EXPECT_THAT(PopupTexts(), ElementsAre("Win the duel!"));

    game.Settle();
    GameScene::Instance->GameOver();
    game.Settle();
    EXPECT_THAT(PopupTexts(), Contains("Lose The Boss!"));
}
