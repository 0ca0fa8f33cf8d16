/*
 * Checks how lives come back with time and how coins refill them. The tests store a number of
 * lives, move the clock or restart the game, and then compare the bar, the popup and the stored
 * values. Changes to the configuration are followed by a restart before anything is checked. The
 * refill tests also follow the coins, since a refill must be charged once, or not at all when it
 * does nothing.
 */
#include "scenes/ScreensTest.h"

#include "platform/objects/Template.h"
#include "platform/storage/Prefs.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/lives/BuyLivesBar.h"
#include "scenes/lives/LivesSystem.h"

#include <fmt/format.h>

using namespace std::chrono_literals;

class Lives : public ScreensTest {
protected:
    Ref<BuyLivesBar> ShowBar() {
        OpenMap();
        // The bar is placed on the map's canvas by hand, and the short wait lets it fill in its
        // texts.
        const Ref<Object> bar = Template::Find("Map/BuyLivesBar").Instantiate(Object::Find("Canvas"));
        game.Wait(0.1);
        return bar->Get<BuyLivesBar>();
    }
};

TEST_F(Lives, ComeBackWhileTheGameIsClosedAndWhileItRuns) {
    game.Set("num_lives", 1);
    game.Wait(0.1);
    // A life takes 30 minutes, so 89 min 40 s bring two, making 3 of 1, and leave 20 s to the
    // next. Opening the map uses up some of these, hence "00:1".
    game.AdvanceClock(1h + 29min + 40s);
    game.Restart();
    const Ref<BuyLivesBar> bar = ShowBar();
    EXPECT_EQ(bar->numLivesText->text, "3");
    EXPECT_THAT(bar->timeToNextLifeText->text, testing::StartsWith("00:1"));
    // These 20 s bring the fourth life, and the countdown starts again from 30 minutes.
    game.Wait(20);
    EXPECT_EQ(bar->numLivesText->text, "4");
    EXPECT_THAT(bar->timeToNextLifeText->text, testing::StartsWith("29:5"));

    // Time for 2000 lives, but the count stops at the most, 5.
    game.AdvanceClock(1000h);
    game.Restart();
    EXPECT_EQ(ShowBar()->timeToNextLifeText->text, "Full");
    EXPECT_EQ(LivesSystem::Lives(), 5);
}

TEST_F(Lives, NoWaitBetweenLivesFillsThemUp) {
    // With a wait of zero, the time that has passed sets no bound on the lives due, so the most
    // must.
    game.AddResource("game_configuration", R"({"maxLives": 5, "timeToNextLife": 0})");
    game.Set("num_lives", 1);
    game.Wait(0.1);
    game.AdvanceClock(1min);
    game.Restart();
    game.Wait(0.1);
    EXPECT_EQ(LivesSystem::Lives(), 5);
}

TEST_F(Lives, AreRefilledForCoinsOnce) {
    game.Set("num_lives", 2);
    const Ref<BuyLivesBar> bar = ShowBar();
    // One coin short of the price of 200, so the refill leads to the shop.
    CoinsSystem::SetCoin(199);
    game.Choose("BuyLives");
    game.Choose("Refill");
    EXPECT_THAT(game.Popups(), ElementsAre("ShopPopup"));
    // Enough for two refills: a second charge by the double tap would leave 50 instead of 250.
    CoinsSystem::SetCoin(450);
    game.Choose("Close");
    DoubleTap("Refill", 0.6);
    EXPECT_EQ(CoinsSystem::Coin(), 250);
    EXPECT_EQ(bar->numLivesText->text, "5");
}

TEST_F(Lives, AFreeRefillIsGivenWithAnEmptyPurse) {
    // A price of 0 is a valid setting: it must bring no complaint, and the purchase must not lead
    // to the shop.
    game.AddResource("game_configuration", R"({"maxLives": 5, "timeToNextLife": 30, "livesRefillCost": 0})");
    game.Set("num_lives", 2);
    game.Wait(0.1);
    // Capturing starts before the restart, so that messages about the new configuration are caught
    // too.
    testing::internal::CaptureStderr();
    game.Restart();
    const Ref<BuyLivesBar> bar = ShowBar();
    CoinsSystem::SetCoin(0);
    game.Choose("BuyLives");
    EXPECT_EQ(Object::Find("Refill")->FindChild("Label")->Get<Text>()->text, "0");
    game.Choose("Refill");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::HasSubstr("livesRefillCost")));
    EXPECT_THAT(game.Popups(), ElementsAre("BuyLivesPopup"));
    EXPECT_EQ(LivesSystem::Lives(), 5);
    EXPECT_EQ(bar->numLivesText->text, "5");
    EXPECT_EQ(CoinsSystem::Coin(), 0);
}

TEST_F(Lives, RefillClicksOnlyWhenTheBuyerIsSentToTheShop) {
    game.Set("num_lives", 2);
    ShowBar();
    CoinsSystem::SetCoin(199);
    game.Choose("BuyLives");
    ExpectClickOnlyOnTheWayToTheShop("Refill", 450);
    EXPECT_EQ(LivesSystem::Lives(), 5);
}

TEST_F(Lives, RefillButtonGoesOffWhenTheShownLivesFillUp) {
    // Beyond five lives the popup shows no more, and its button stays on; a tap on it then costs nothing.
    for (const auto& [maxLives, buttonOn] : std::vector<std::pair<int, bool>>{{5, false}, {7, true}}) {
        game.AddResource("game_configuration",
                         fmt::format(R"({{"maxLives": {}, "timeToNextLife": 30, "livesRefillCost": 200}})", maxLives));
        // One life below the most. The wait is given in seconds, so the 31 s below bring exactly
        // one: 4 becomes 5, or 6 becomes 7.
        game.Set("num_lives", maxLives - 1);
        // Drops the time stored by the pass before, so that this pass begins its own wait.
        Prefs::DeleteKey("next_life_time");
        game.Wait(0.1);
        game.Restart();
        ShowBar();
        game.Choose("BuyLives");
        const Ref<AnimatedButton> refill = Object::Find("Refill")->Get<AnimatedButton>();
        EXPECT_TRUE(refill->interactable) << maxLives;
        game.Wait(31);
        EXPECT_EQ(LivesSystem::Lives(), maxLives);
        EXPECT_EQ(refill->interactable, buttonOn) << maxLives;
        CoinsSystem::SetCoin(450);
        // Taps the spot whether the button is on or off; with 450 coins in hand, a refill would
        // show as a charge.
        game.Click(refill->object->WorldRect().Center());
        game.Settle();
        EXPECT_EQ(CoinsSystem::Coin(), 450) << maxLives;
    }
}

TEST_F(Lives, RefillTappedAsThePopupClosesDoesNothing) {
    game.Set("num_lives", 2);
    ShowBar();
    CoinsSystem::SetCoin(0);
    game.Choose("BuyLives");
    game.Tap("Close");
    // There is no settling between the two taps, so this one meets the popup while it closes. With
    // no coins a working refill would open the shop, which the empty list of popups rules out.
    game.Tap("Refill");
    game.Settle();
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(Lives, AboveALoweredMostAreKeptAndCountAsFull) {
    game.Set("num_lives", 8);
    game.Wait(0.1);
    // The lower most arrives only after 8 lives have been stored.
    game.AddResource("game_configuration", R"({"maxLives": 5, "timeToNextLife": 30, "livesRefillCost": 200})");
    game.Restart();
    testing::internal::CaptureStderr();
    const Ref<BuyLivesBar> bar = ShowBar();
    // Longer than the 30 s for one life, so a countdown still running would have changed the
    // number by now.
    game.Wait(40);
    game.Tap("BuyLives");
    game.Settle();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::HasSubstr("num_lives")));
    EXPECT_EQ(bar->numLivesText->text, "8");
    EXPECT_EQ(bar->timeToNextLifeText->text, "Full");
    // With the lives counted as full, the tap on the bar opens no popup.
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_EQ(LivesSystem::Lives(), 8);
    EXPECT_EQ(Prefs::GetInt("num_lives"), 8);
}
