/*
 * Buys boosters from the offer that appears when a player taps one they have none of, and checks
 * coins, stock and popups. Each test unlocks the booster and starts a level first, then sets the
 * coins, so the expected balance follows from the price alone.
 */
#include "scenes/ScreensTest.h"

#include "foundation/GameSetting.h"

class BuyingBoosters : public ScreensTest {
protected:
    void AskForShovelWith(int coins) {
        game.Set("UNLOCK_Shovel", 1);
        game.Play(SmallLevel(5, 99));
        CoinsSystem::SetCoin(coins);
        game.Choose("Shovel");
    }
    static int Shovels() { return GameSetting::GetBoosterNumber(BoosterType::Shovel); }
};

TEST_F(BuyingBoosters, ADoubleTapBuysOnce) {
    AskForShovelWith(320);
    // A shovel costs 100, so 320 coins would cover a second purchase. Only the popup's own guard
    // keeps the balance at 220.
    DoubleTap("Buy", 0.5);
    EXPECT_EQ(CoinsSystem::Coin(), 220);
    EXPECT_EQ(Shovels(), 1);
    EXPECT_THAT(game.TakeEvents(), Contains("BUY_BOSSTER_Shovel").Times(1));
}

TEST_F(BuyingBoosters, TheOfferReturnsAfterTheShopAndAVideoPaysForIt) {
    // One coin short of the price. The video adds 100, which makes 199, and the purchase leaves
    // 99.
    AskForShovelWith(99);
    game.Choose("Buy");
    EXPECT_THAT(game.Popups(), ElementsAre("ShopPopup"));
    game.Choose("Close");
    EXPECT_THAT(PopupTexts(), Contains("Shovel"));
    EXPECT_EQ(Shovels(), 0);

    WatchVideo();
    EXPECT_EQ(CoinsSystem::Coin(), 199);
    game.Choose("Buy");
    EXPECT_EQ(CoinsSystem::Coin(), 99);
    EXPECT_EQ(Shovels(), 1);
}

TEST_F(BuyingBoosters, ClicksOnlyWhenTheBuyerIsSentToTheShop) {
    AskForShovelWith(99);
    ExpectClickOnlyOnTheWayToTheShop("Buy", 320);
    EXPECT_EQ(Shovels(), 1);
}

TEST_F(BuyingBoosters, AKindTheConfigurationLeavesOutGivesOneAPurchase) {
    game.AddResource("game_configuration", R"({"maxLives": 5, "ingameBoosterAmount": {"Bulldozer": 3}})");
    game.Set("UNLOCK_Shovel", 1);
    game.Set("UNLOCK_Bulldozer", 1);
    game.Play(SmallLevel(5, 99));
    for (const auto& [type, amount, coinsLeft] : std::vector<std::tuple<BoosterType, int, int>>{
             {BoosterType::Shovel, 1, 220}, {BoosterType::Bulldozer, 3, 20}}) {
        // Refilled for each kind, so both prices are measured from 320: 100 for the shovel and 300
        // for the bulldozers.
        CoinsSystem::SetCoin(320);
        game.Choose(NameOf(type));
        EXPECT_THAT(PopupTexts(), Contains("+" + std::to_string(amount))) << NameOf(type);
        game.Choose("Buy");
        EXPECT_EQ(GameSetting::GetBoosterNumber(type), amount) << NameOf(type);
        EXPECT_EQ(CoinsSystem::Coin(), coinsLeft) << NameOf(type);
    }
}
