#include "scenes/ScreensTest.h"

#include "platform/objects/Template.h"
#include "scenes/lives/BuyLivesBar.h"
#include "scenes/lives/LivesSystem.h"

using namespace std::chrono_literals;

class Lives : public ScreensTest {
protected:
    Ref<BuyLivesBar> ShowBar() {
        OpenMap();
        const Ref<Object> bar = Template::Find("Map/BuyLivesBar").Instantiate(Object::Find("Canvas"));
        game.Wait(0.1);
        return bar->Get<BuyLivesBar>();
    }
};

TEST_F(Lives, ComeBackWhileTheGameIsClosedAndWhileItRuns) {
    game.Set("num_lives", 1);
    game.Wait(0.1);
    game.AdvanceClock(1h + 29min + 40s);
    game.Restart();
    const Ref<BuyLivesBar> bar = ShowBar();
    EXPECT_EQ(bar->numLivesText->text, "3");
    EXPECT_THAT(bar->timeToNextLifeText->text, testing::StartsWith("00:1"));
    game.Wait(20);
    EXPECT_EQ(bar->numLivesText->text, "4");
    EXPECT_THAT(bar->timeToNextLifeText->text, testing::StartsWith("29:5"));

    game.AdvanceClock(1000h);
    game.Restart();
    EXPECT_EQ(ShowBar()->timeToNextLifeText->text, "Full");
    EXPECT_EQ(LivesSystem::Lives(), 5);
}

TEST_F(Lives, NoWaitBetweenLivesFillsThemUp) {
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
    CoinsSystem::SetCoin(199);
    game.Choose("BuyLives");
    game.Choose("Refill");
    EXPECT_THAT(game.Popups(), ElementsAre("ShopPopup"));
    CoinsSystem::SetCoin(450);
    game.Choose("Close");
    DoubleTap("Refill", 0.6);
    EXPECT_EQ(CoinsSystem::Coin(), 250);
    EXPECT_EQ(bar->numLivesText->text, "5");
}

TEST_F(Lives, RefillClicksOnlyWhenTheBuyerIsSentToTheShop) {
    game.Set("num_lives", 2);
    ShowBar();
    CoinsSystem::SetCoin(199);
    game.Choose("BuyLives");
    game.TakeSounds();
    game.Choose("Refill");
    EXPECT_THAT(game.TakeSounds(), Contains("Button").Times(1));

    CoinsSystem::SetCoin(450);
    game.Choose("Close");
    game.TakeSounds();
    game.Choose("Refill");
    EXPECT_EQ(LivesSystem::Lives(), 5);
    EXPECT_THAT(game.TakeSounds(), Not(Contains("Button")));
}
