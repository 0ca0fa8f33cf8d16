/*
 * Runs rewarded videos inside the whole game, from the shop and over a board, and checks that they
 * pay only when watched through and keep input from what lies beneath.
 */
#include "foundation/GameSetting.h"
#include "scenes/popups/ShopPopup.h"
#include "services/ads/AdsGameManager.h"
#include "support/TestGame.h"

using testing::Contains;

namespace {

TEST(AdsInPlay, TheShopPaysForAWholeVideoAndStaysOpenWhileTheCoinsFly) {
    TestGame game;
    const auto coins = [] { return Prefs::GetInt(GameSetting::COIN_PLAYERPREF_KEY); };
    game.Settle();
    game.Choose("Play");
    game.Choose("Shop");
    const int before = coins();

    game.Tap("Video");
    game.Wait(2);
    game.Choose("AdClose");
    EXPECT_EQ(coins(), before);

    game.Tap("Video");
    // Just past the end of a five-second video, while the coins are still flying and hold the shop
    // open.
    game.Wait(5.5);
    const Ref<ShopPopup> shop = Object::FindAll<ShopPopup>().at(0);
    EXPECT_EQ(coins(), before + 100);
    EXPECT_FALSE(shop->CanClose());
    EXPECT_THAT(game.TakeEvents(), Contains("WATHCH_VIDEO_ADS_IN_SHOP"));
    game.Wait(5);
    EXPECT_TRUE(shop->CanClose());
    EXPECT_EQ(coins(), before + 100);
}

TEST(AdsInPlay, TheBoardTakesNoSwapBeneathACard) {
    TestGame game;
    game.Play(SketchLevel({"R R G B", "G B R Y", "B Y O P"}));

    AdsGameManager::Instance->ShowVideo({});
    // Would bring the red from the second row up beside the two reds of the first, a match of
    // three. The same move succeeds once the card is gone.
    game.Swap({2, 0}, {2, 1});
    game.Wait(6);
    EXPECT_EQ(game.PieceAt(2, 0), "Green");
    EXPECT_THAT(game.TakeSounds(), testing::Not(Contains("MatchNormal")));

    game.Move({2, 0}, {2, 1});
    EXPECT_THAT(game.TakeSounds(), Contains("MatchNormal"));
}

} // namespace
