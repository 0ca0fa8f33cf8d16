/*
 * Checks how a coin reward is split among flying icons, and how the shown counter trails the
 * stored coins while they fly.
 */
#include "scenes/flights/FlyViewManager.h"

#include "board/model/manager/CoinsSystem.h"
#include "meta/MapGame.h"
#include "platform/draw/Text.h"

using testing::ElementsAre;

TEST(FlyingCoins, TheIconsShareTheReward) {
    EXPECT_THAT(FlyViewManager::IconValues(0), ElementsAre());
    EXPECT_THAT(FlyViewManager::IconValues(3), ElementsAre(1, 2));
    EXPECT_THAT(FlyViewManager::IconValues(20), ElementsAre(4, 4, 4, 4, 4));
    // The last icon takes what is left over: five times 3 is 15, which leaves 6 of 21.
    EXPECT_THAT(FlyViewManager::IconValues(21), ElementsAre(3, 3, 3, 3, 3, 6));
}

TEST(FlyingCoins, TheCounterLagsAndCatchesUpEvenAfterAPanelWentMidFlight) {
    MapGame game;
    game.Visit();
    CoinsSystem::SetCoin(900);
    const Ref<FlyViewManager> flight = FlyViewManager::instance;
    const Ref<Text> counter = Object::Create("Counter")->Add<Text>();
    const Ref<Object> panel = Object::Create("Panel");
    flight->SetStoreSth(counter);
    flight->SetFlyObjParent(panel);
    int finished = 0;

    flight->CollectInCenter(100, [&finished] { ++finished; });
    game.Wait(0.3f);
    // The first flight loses its parent here, yet its callback must still run and its coins must
    // still reach the counter: 900 + 100 + 21 = 1021.
    panel->Destroy();
    flight->CollectInCenter(21, [&finished] { ++finished; });
    EXPECT_EQ(CoinsSystem::Coin(), 1021);
    EXPECT_EQ(counter->text, "900");

    game.Wait(3);
    EXPECT_EQ(counter->text, "1,021");
    EXPECT_EQ(finished, 2);
}
