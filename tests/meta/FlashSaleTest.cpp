/*
 * Moves the clock between restarts to check the flash sale's start time: still 0 after an hour,
 * set a day later, and unchanged an hour after that.
 */
#include "meta/prompts/FlashSaleController.h"
#include "support/TestGame.h"

TEST(FlashSale, StartsOnTheFirstLaunchOfEachLaterDay) {
    constexpr int HOUR = 3600;
    TestGame game;
    // The hours add up from call to call: 1, then 26, then 27.
    const auto startTimeAfter = [&game](int hours) {
        game.Start();
        game.AdvanceClock(std::chrono::hours(hours));
        game.Restart();
        return FlashSaleController::StartTimeFlashSale();
    };
    EXPECT_EQ(startTimeAfter(1), 0);
    EXPECT_EQ(startTimeAfter(25), 14 * HOUR);
    EXPECT_EQ(startTimeAfter(1), 14 * HOUR);
}
