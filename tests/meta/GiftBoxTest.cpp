/*
 * Taps a gift box that stars have earned and checks that it pays once, whatever taps and restarts
 * come between. Its inbox message is counted alongside, since it must stay until the box pays and
 * go when it does.
 */
#include "board/model/manager/CoinsSystem.h"
#include "meta/MapGame.h"
#include "meta/inbox/MessengerSystem.h"
#include "scenes/map/StarSystem.h"

TEST(GiftBox, PaysOnceUnderDoubleTapsAndRestarts) {
    MapGame game(9);
    // 5 * 3 + 2 = 17 stars, one fewer than in the test below.
    for (int level = 1; level <= 6; ++level) game.Set(StarSystem::LevelKey(level), level == 6 ? 2 : 3);
    game.Visit();
    const int coins = CoinsSystem::Coin();
    game.Tap("GiftBox10");
    // Cuts the run off right after the tap: nothing is paid yet, and the message still waits.
    game.Restart();
    game.Visit();
    EXPECT_EQ(CoinsSystem::Coin(), coins);
    EXPECT_EQ(MessengerSystem::Instance().Count(), 1);

    game.Tap("GiftBox10");
    game.Use("GiftBox10");
    EXPECT_EQ(CoinsSystem::Coin(), coins + 100);

    game.Restart();
    game.Visit();
    game.Use("GiftBox10");
    EXPECT_EQ(CoinsSystem::Coin(), coins + 100);
    EXPECT_EQ(MessengerSystem::Instance().Count(), 0);
}

TEST(GiftBox, ItsMessageLeadsBackToItAndGoesWhenItPaysItsBooster) {
    MapGame game(40);
    for (int level = 1; level <= 6; ++level) game.Set(StarSystem::LevelKey(level), 3);
    game.Visit();
    // Here the box is out of reach at first, and opening its message brings the player to it.
    EXPECT_THAT(game.Controls(), testing::Not(testing::Contains("GiftBox10")));
    for (const char* control : {"InboxTab", "OpenGiftMessage", "GiftBox10"}) game.Use(control);
    EXPECT_EQ(GameSetting::GetBoosterNumber(BoosterType::Shovel), 1);
    EXPECT_EQ(MessengerSystem::Instance().Count(), 0);
}
