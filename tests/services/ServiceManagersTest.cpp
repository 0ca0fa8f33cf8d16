/*
 * Starts the game's service managers on a test engine and checks the files and the static state
 * they leave. Launch stands for one start of the game, and several on the same engine show what
 * carries over from one to the next. Time is read from `engine.now`, which tests may move by hand,
 * so days pass without waiting.
 */
#include "content/services/ServiceManagers.h"
#include "platform/objects/Template.h"
#include "platform/storage/Prefs.h"
#include "services/CloudMessageController.h"
#include "services/LocalAnalytic.h"
#include "services/LocalNotificationController.h"
#include "services/MyFirebase.h"
#include "services/RemoteConfigController.h"
#include "services/Versions.h"
#include "support/ServicesEngine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

void PlaceManagers() { Template("Managers", AddServiceManagers).Instantiate(); }

void Launch(ServicesEngine& engine) {
    engine.Restart();
    PlaceManagers();
    engine.Run();
}

// Each line of analytics.jsonl is a JSON object of its own, and the order of the lines is kept. A
// line that does not parse or lacks a key throws, which fails the test.
std::vector<std::string> EventsOf(const ServicesEngine& engine, const std::string& service) {
    std::vector<std::string> names;
    std::istringstream lines(engine.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.at("service") == service) names.push_back(event.at("event"));
    }
    return names;
}

TEST(MyFirebase, RecordsEventsOnceTheServiceIsReady) {
    ServicesEngine engine;
    PlaceManagers();
    // The engine has not run yet, so this event is lost rather than kept for later, and the list
    // below does not have it.
    MyFirebase::Instance->SendLogEvent("TOO_EARLY");
    engine.Run();
    // FormatLevel fills up to three digits and cuts nothing off: 5 gives 005, 1234 stays as it is.
    for (const int level : {5, 1234}) MyFirebase::Instance->SendLogEvent("WIN_LEVEL_" + MyFirebase::FormatLevel(level));
    EXPECT_THAT(EventsOf(engine, "analytics"), ElementsAre("WIN_LEVEL_005", "WIN_LEVEL_1234"));
}

TEST(ServiceManagers, RunOnWhenTheirFolderCannotBeMade) {
    // Declared before the engine, whose callback refers to it, so that it outlives the engine.
    bool sent = false;
    ServicesEngine engine({.onAnalyticsEvent = [&sent](const std::string&) { sent = true; }});
    // Has to stand before Launch, so that the managers already meet the refusal when they start.
    const Files::WriteBar bar(engine.DataFolder(), Files::Fault(Files::Cause::NotAllowed, "not this user's"));
    Launch(engine);
    MyFirebase::Instance->SendLogEvent("LOST");
    engine.Run(2);
    EXPECT_FALSE(sent);
}

TEST(MyFacebook, ReportsTheStartAndEachResumeButNoPause) {
    ServicesEngine engine;
    Launch(engine);
    engine->SetPaused(true);
    EXPECT_EQ(EventsOf(engine, "social").size(), 1U);
    engine->SetPaused(false);
    EXPECT_EQ(EventsOf(engine, "social").size(), 2U);
}

TEST(RemoteConfig, ReplacesEachReadableRecordAtTheNextStart) {
    ServicesEngine engine;
    // A reference to Instance itself, so after each Launch it leads to the controller of that
    // start.
    const auto& config = RemoteConfigController::Instance;
    Launch(engine);
    Files::Write(engine.File("remote_config.json"), R"({
        "Unknown": "1",
        "Ads": "{\"SecondTimeForResetShowIntersitial\": 30}",
        "Spiner": "{\"CoinPack\": \"many\"}",
        "Booster": {"ShovelPrice": 7}})");
    engine.Run(2);
    // The file came after the start, and running on does not take it in.
    EXPECT_LT(AdsGameConfig::percentAdsClosePopupWin(), 100);

    Launch(engine);
    EXPECT_EQ(config->GetData<AdsData>().SecondTimeForResetShowIntersitial, 30);
    // The Ads record names only another key, yet this value goes from below 100 to 100: a record
    // replaces the old one whole, with the keys it leaves out.
    EXPECT_EQ(AdsGameConfig::percentAdsClosePopupWin(), 100);
    EXPECT_EQ(config->GetData<SpinerData>().CoinPack, 200);
    EXPECT_EQ(config->GetData<BoosterData>().ShovelPrice, 7);

    Files::Write(engine.File("remote_config.json"), "{");
    Launch(engine);
    // Back to 100 and not the 7 of the start before, since remote values are not kept between
    // starts.
    EXPECT_EQ(config->GetData<BoosterData>().ShovelPrice, 100);
    // No record of type int was added, and a key can be added only once.
    EXPECT_THROW(config->GetData<int>(), std::runtime_error);
    EXPECT_THROW(config->AddAKey("Ads", AdsData()), std::runtime_error);
}

TEST(Versions, DottedNumbersCompareAsNumbersAndTheRestAsText) {
    // 1.10 beats 1.9 because 10 is more than 9. In "1.9b" the last part is no number, so it is
    // compared as text, where 9 comes after the 1 of "10".
    const std::vector<std::pair<const char*, const char*>> newerAndOlder{
        {"1.10", "1.9"}, {"2", "1.99"}, {"1.0.1", "1"}, {"1.9b", "1.10"}, {"1.9.", "1.10"}, {"1.0", ""}};
    for (const auto& [newer, older] : newerAndOlder) {
        EXPECT_TRUE(Versions::IsNewer(newer, older)) << newer;
        EXPECT_FALSE(Versions::IsNewer(older, newer)) << newer;
    }
    // A missing part counts as zero.
    EXPECT_FALSE(Versions::IsNewer("1.9.0", "1.9"));
}

TEST(CloudMessageController, KeepsTheLastMessageOfANewerVersion) {
    ServicesEngine engine;
    Launch(engine);
    std::vector<std::string> announced;
    CloudMessageController::OnNewVesrionUpdateReceived.Subscribe(
        CloudMessageController::Instance,
        [&announced](const TextsByKey& data) { announced.push_back(data.at("version")); });
    Files::Write(engine.File("messages/1.json"), R"({"version": "2.0"})");
    Files::Write(engine.File("messages/2.json"), R"({"version": "1.10", "title": "New!"})");
    Files::Write(engine.File("messages/3.json"), R"({"version": "1.9"})");
    Files::Write(engine.File("messages/4.json"), R"({"title": "No version"})");
    engine.Run(3);

    // 1.10 is announced although 2.0 came before it, so a message is not measured against the one
    // before. The last two files are not announced and leave receiveData alone.
    EXPECT_THAT(announced, ElementsAre("2.0", "1.10"));
    EXPECT_EQ(CloudMessageController::Instance->receiveData, (TextsByKey{{"version", "1.10"}, {"title", "New!"}}));
}

TEST(ReturnNotification, FallsInsideTheDailyWindow) {
    ServicesEngine engine;
    Launch(engine);
    const LocalTime midnight = std::chrono::floor<std::chrono::days>(engine.now);
    struct Case {
        std::chrono::hours now, delay, earliest, latest;
    };
    // Hours count from midnight of the first day, and the window is 9 to 21 o'clock. 15 + 48 = 63
    // is 15 o'clock two days on and stays exact. 8 + 48 = 56 is an hour too early, so the time is
    // drawn from that day's window, 57 to 69. 23 + 48 = 71 is too late and moves to the next
    // day's, 81 to 93.
    for (const Case c : std::vector<Case>{{15h, 48h, 63h, 63h},
                                          {9h, 48h, 57h, 57h},
                                          {21h, 48h, 69h, 69h},
                                          {8h, 48h, 57h, 69h},
                                          {23h, 48h, 81h, 93h},
                                          {20h, 2h, 33h, 45h},
                                          {23h, 2h, 33h, 45h}}) {
        engine.now = midnight + c.now;
        LocalNotificationController::Instance->delaySeconds = static_cast<int>(std::chrono::seconds(c.delay).count());
        // The time outside the window is drawn at random, so one draw would prove little.
        for (int draw = 0; draw < 50; ++draw) {
            const auto due = c.now + std::chrono::seconds(LocalNotificationController::Instance->GetDelayTime());
            ASSERT_TRUE(c.earliest <= due && due <= c.latest) << c.now.count() << " h + " << c.delay.count() << " h";
        }
    }
}

TEST(ReturnNotification, EachStartReplacesThePendingOne) {
    ServicesEngine engine({.fromNotification = true});
    for (const char* due : {"2030-02-02T12:00:00", "2030-02-03T12:00:00"}) {
        Launch(engine);
        // The file holds a single object, so the later due time has taken the place of the earlier
        // one.
        EXPECT_EQ(nlohmann::json::parse(engine.Read("notification.json")).at("due"), due);
        EXPECT_TRUE(*LocalNotificationController::logAppFromNotification);
        engine.now += 24h;
    }
}

TEST(LocalAnalytic, CountsLaunchesDaysAndSecondsByTheDeviceClock) {
    ServicesEngine engine;
    const auto counts = [] {
        return std::array{LocalAnalytic::logAppNumber(), LocalAnalytic::logAppDay(),
                          LocalAnalytic::logAppNumberInDay()};
    };
    Launch(engine);
    Launch(engine);
    engine.now += 12h;
    engine.Run(1);
    // The clock has moved on by 12 hours, but the day is counted only at the next launch.
    EXPECT_THAT(counts(), ElementsAre(2, 1, 2));
    // Two launches of 0.1 s and one second of running; the 12 hours do not count as played.
    EXPECT_NEAR(LocalAnalytic::timeInGameToDay(), 1.2, 0.01);

    Launch(engine);
    EXPECT_THAT(counts(), ElementsAre(3, 2, 1));
    EXPECT_NEAR(LocalAnalytic::timeInGameToDay(), 0.1, 0.01);
    EXPECT_NEAR(LocalAnalytic::timeInGame(), 1.3, 0.01);

    // Near a million a float moves in steps of 0.0625, so short frames added to it one by one
    // would vanish.
    LocalAnalytic::SetTimeInGame(1e6f);
    engine.Run(2);
    EXPECT_NEAR(LocalAnalytic::timeInGame(), 1e6 + 2, 0.1);
}

} // namespace
