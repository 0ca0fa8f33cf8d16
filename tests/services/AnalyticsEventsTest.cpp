/*
 * Presses named controls in a running game and checks the analytics events that come of it. The
 * fixture's tests expect a complete list in order, while the last test only counts one event among
 * others. TakeEvents also serves to throw away the events of the setup.
 */
#include "scenes/ScreensTest.h"

namespace {

/// Each test walks one way through the game and expects exactly its events, in their order.
class AnalyticsEvents : public ScreensTest {
protected:
    void Enter(const Level& level) {
        game.Play(level);
        // Drops the events of entering the level, so that a test's list begins with what its own
        // controls cause.
        game.TakeEvents();
    }

    void ChooseEach(std::initializer_list<const char*> controls) {
        for (const char* control : controls) game.Choose(control);
    }
};

TEST_F(AnalyticsEvents, FollowThePlayerIntoATutorialThatIsSkipped) {
    OpenMap();
    ChooseEach({"Level1", "Play", "Skip"});
    EXPECT_THAT(game.TakeEvents(), ElementsAre("OPEN_HOME_SCENE", "BUILD_DAY_2019_9_19", "OPEN_MAP_SCENE",
                                               "OPEN_LEVEL_001", "OPEN_GAME_SCENE", "SKIP_TUTORIAL_001"));
}

TEST_F(AnalyticsEvents, TellHowALostLevelWasFoughtFor) {
    Enter(SmallLevel(1, 99));
    ChooseEach({"Pause", "Replay"});
    MakeMatch();
    ChooseEach({"Close", "Retry"});
    MakeMatch();
    // The first loss was given up with Close and the second is played on, so two losses give one
    // FAIL_LEVEL_900.
    game.Choose("PlayOn");
    EXPECT_THAT(game.TakeEvents(), ElementsAre("BUTTON_REPLAY", "FAIL_LEVEL_900", "PLAY_ON_OUT_OF_MOVES"));
}

TEST_F(AnalyticsEvents, NameTheBoosterThatIsEarnedBoughtAndUsed) {
    game.Set("UNLOCK_Shovel", 1);
    Enter(SmallLevel(5, 99));
    game.Choose("Shovel");
    WatchVideo();
    ChooseEach({"Buy", "Shovel"});
    EXPECT_THAT(game.TakeEvents(), ElementsAre("VIDEO_REWARD_BOSSTER_Shovel", "BUY_BOSSTER_Shovel", "BOSSTER_Shovel"));
}

TEST_F(AnalyticsEvents, LeadFromAWinThroughTheRatePromptToAClaimOnTheMap) {
    Level level = SmallLevel(2, 3);
    // This id is the number that WIN_LEVEL_902 carries.
    level.id = 902;
    game.Set("next_level", 2);
    Enter(level);
    MakeMatch();
    ChooseEach({"Next", "Rate", "QuestTab", "Claim"});
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("WIN_LEVEL_902", "OPEN_POPUP_RATE", "CLICK_BUTTON_RATE", "OPEN_MAP_SCENE", "CLAIM_QUEST"));
}

TEST(ReturningPlayer, IsReportedOnEveryVisitOfTheHomeScreen) {
    PlaythroughOptions options;
    options.launch.fromNotification = true;
    TestGame game(1, options);
    game.Settle();
    game.Choose("Play");
    game.Choose("Home");
    // One for the home screen at the start, one for the return to it.
    EXPECT_THAT(game.TakeEvents(), Contains("OPEN_GAME_WITH_NOTIFICATION").Times(2));
}

} // namespace
