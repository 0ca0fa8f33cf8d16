/*
 * Starts the service managers on files placed in their data folder, then checks what the game
 * reads and what went to stderr. The remote configuration tests have their file in place before
 * the start, while the cloud message tests drop files into messages/ once the engine runs and
 * listen for the announced versions. Both go through StartWith, which has to come before a test
 * reads a value or subscribes, because the controllers come from that start.
 */
#include "board/model/manager/GameConfiguration.h"
#include "content/services/ServiceManagers.h"
#include "platform/objects/Template.h"
#include "services/CloudMessageController.h"
#include "services/RemoteConfigController.h"
#include "support/ServicesEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

using Common = Cordale::Game::Common::GameConfiguration;

/// A first start with these files already in the data folder's services/. Gives what went to stderr.
std::string StartWith(ServicesEngine& engine, const std::string& name, std::string_view text) {
    Files::Write(engine.File(name), text);
    // Only one capture of stderr can be open at a time. This one is closed before the function
    // returns, so a test may open its own afterwards but must not call this while one is open.
    testing::internal::CaptureStderr();
    engine.Restart();
    Template("Managers", AddServiceManagers).Instantiate();
    // Half a second of engine time lets the notices of the start fall within the capture.
    engine.Run(0.5f);
    return testing::internal::GetCapturedStderr();
}

// Asks Instance anew at each call, so that a read after another start does not go to the
// controller of the start before.
AdsData Ads() { return RemoteConfigController::Instance->GetData<AdsData>(); }
SpinerData Spiner() { return RemoteConfigController::Instance->GetData<SpinerData>(); }

// One damaged remote_config.json and what must come of it. `read` is a function because the table
// is built before the engine starts, when there is no value to fetch yet.
struct DamagedRemote {
    std::string file;
    /// What the game reads, and what it must be after the start.
    std::function<double()> read;
    // Not always the value from before: where the damage is next to a good value, this can be the
    // good one, such as 250 for BulldozerPrice.
    double kept;
    std::string notice;
};

TEST(RemoteConfig, IgnoresEachValueOutOfItsRangeWithANoticeAndKeepsTheValueItHad) {
    const auto shovel = [] { return Common::GetBoosterCost(BoosterType::Shovel); };
    const auto bulldozer = [] { return Common::GetBoosterCost(BoosterType::Bulldozer); };
    const auto extraMoves = [] { return Common::GetBoosterCost(BoosterType::ExtraMoves); };
    // The remote key that sets this cost is MiniTwisterPrice.
    const auto blender = [] { return Common::GetBoosterCost(BoosterType::Blender); };
    const auto minutes = [] { return Spiner().CountDownSpinMinutes; };
    const auto coinPack = [] { return Spiner().CoinPack; };
    const auto win = [] { return Ads().percentAdsClosePopupWin; };
    const auto play = [] { return Ads().percentAdsPressPopupPlay; };
    // A value out of range is dropped alone: with ShovelPrice -100 and BulldozerPrice 250 in one
    // record, the second is still taken. A value of the wrong type costs its whole record, and a
    // file that does not parse costs all of them. 4294967296 is 2 to the 32nd, and 1e39 is beyond
    // the largest float, about 3.4e38. Of two records with the same key the later counts, so 7
    // followed by -1 leaves 100. The NUL bytes at offsets 17 and 31 come right after a complete
    // JSON text, where a reader of C strings would stop content.
    const std::vector<DamagedRemote> cases{
        {R"({"Booster": {"ShovelPrice": -100}})", shovel, 100, "Booster: ShovelPrice: -100 is out of range 1 to"},
        {R"({"Booster": {"ShovelPrice": -100, "BulldozerPrice": 250}})", bulldozer, 250, "ShovelPrice: -100"},
        {R"({"Booster": {"ExtraMovePrice": 0}})", extraMoves, 150, "Booster: ExtraMovePrice: 0 is out of range"},
        {R"({"Booster": {"MiniTwisterPrice": 2000000}})", blender, 700, "MiniTwisterPrice: 2000000 is out of"},
        {R"({"Booster": {"ShovelPrice": 4294967296}})", shovel, 100, "Booster: ShovelPrice: the number does not fit"},
        {R"({"Booster": 5})", shovel, 100, "remote key Booster: expected an object; the key is ignored"},
        {R"({"Spiner": {"CountDownSpinMinutes": -5}})", minutes, 30, "Spiner: CountDownSpinMinutes: -5 is out of"},
        {R"({"Spiner": {"CountDownSpinMinutes": 0}})", minutes, 30, "CountDownSpinMinutes: 0 is out of range"},
        {R"({"Spiner": {"CountDownSpinMinutes": 20000}})", minutes, 30, "CountDownSpinMinutes: 20000 is out"},
        {R"({"Spiner": {"CoinPack": -200, "CountDownSpinMinutes": 5}})", minutes, 5, "CoinPack: -200 is out of"},
        {R"({"Spiner": {"CoinPack": -200}})", coinPack, 200, "Spiner: CoinPack: -200 is out of range 1 to"},
        {R"({"Spiner": {"CoinPack": "many"}})", coinPack, 200, "Spiner: CoinPack: expected a whole number; the key"},
        {R"({"Ads": {"percentAdsClosePopupWin": 150}})", win, 10, "Ads: percentAdsClosePopupWin: 150 is out of"},
        {R"({"Ads": {"percentAdsClosePopupWin": -0.5}})", win, 10, "percentAdsClosePopupWin: -0.5 is out of"},
        {R"({"Ads": {"percentAdsPressPopupPlay": 1e39}})", play, 0, "percentAdsPressPopupPlay: the number does not"},
        {R"({"Ads": {"SecondTimeForResetShowIntersitial": -1}})",
         [] { return Ads().SecondTimeForResetShowIntersitial; }, 600, "SecondTimeForResetShowIntersitial: -1 is out"},
        {R"({"Ads": {"CollectQuestShowAdsNumber": -3}})", [] { return Ads().CollectQuestShowAdsNumber; }, 10,
         "Ads: CollectQuestShowAdsNumber: -3 is out of range 0 to 1000, 10 stays"},
        {R"({"Ads": {"percentAdsPressMapShopClose": 101}})", [] { return Ads().percentAdsPressMapShopClose; }, 15,
         "percentAdsPressMapShopClose: 101"},
        {R"({"Ads": {"percentAdsPressMapSpinClose": -1}})", [] { return Ads().percentAdsPressMapSpinClose; }, 15,
         "percentAdsPressMapSpinClose: -1"},
        {R"({"Ads": {"percentAdsClosePopupFailed": 200}})", [] { return Ads().percentAdsClosePopupFailed; }, 5,
         "percentAdsClosePopupFailed: 200"},
        {R"({"Ads": {"percentAdsPressPopupQuit": -50}})", [] { return Ads().percentAdsPressPopupQuit; }, 5,
         "percentAdsPressPopupQuit: -50"},
        {R"({"Ads": {"percentAdsPressReplayGameButton": 1000}})", [] { return Ads().percentAdsPressReplayGameButton; },
         5, "percentAdsPressReplayGameButton: 1000"},
        // A bad record leaves the others as they come.
        {R"({"Ads": "{\"percentAdsPressPopupPlay\": \"often\"}", "Booster": {"ShovelPrice": 7}})", shovel, 7,
         "remote key Ads: percentAdsPressPopupPlay: expected a number; the key is ignored"},
        {R"({"Ads": "{\"percentAdsPressPopupPlay\": \"often\"}", "Booster": {"ShovelPrice": 7}})", play, 0,
         "percentAdsPressPopupPlay: expected a number"},
        {R"({"Spiner": "{\"CoinPack\": 500}\u0000{\"CoinPack\": -5}", "Booster": {"ShovelPrice": 7}})", coinPack, 200,
         "remote key Spiner: a NUL byte at offset 17"},
        {R"([{"Booster": {"ShovelPrice": 7}}])", shovel, 100, "remote_config.json: expected an object"},
        {R"({"Booster": {"ShovelPrice": 7}, "Booster": {"ShovelPrice": -1}})", shovel, 100, "ShovelPrice: -1 is out"},
        {R"({"Booster": {"ShovelPrice": 7}} {"Booster": {"ShovelPrice": -1}})", shovel, 100,
         "remote_config.json: parse"},
        {std::string(R"({"Booster": {"ShovelPrice": 7}})") + '\0' + R"({"Booster": {"ShovelPrice": -100}})", shovel,
         100, "remote_config.json: a NUL byte at offset 31"},
    };
    // All cases share this engine. A cost of 100 expected after a case that set 7 shows that no
    // remote value outlives its start.
    ServicesEngine engine;
    for (const DamagedRemote& damaged : cases) {
        const std::string notices = StartWith(engine, "remote_config.json", damaged.file);
        EXPECT_EQ(damaged.read(), damaged.kept) << damaged.file;
        EXPECT_THAT(notices, HasSubstr(damaged.notice)) << damaged.file;
    }
}

// The ends of a range belong to it: 0 and 100 for a percentage, 1 and 1000000 for a price. Empty
// stderr shows that none of them was met with a notice.
TEST(RemoteConfig, TakesEveryValueWithinItsRange) {
    ServicesEngine engine;
    const std::string notices = StartWith(engine, "remote_config.json", R"({
        "Ads": {"percentAdsClosePopupWin": 0, "percentAdsPressPopupPlay": 100, "SecondTimeForResetShowIntersitial": 0,
                "CollectQuestShowAdsNumber": 1000},
        "Booster": {"ShovelPrice": 1, "MiniTwisterPrice": 1000000},
        "Spiner": {"CoinPack": 1000000, "CountDownSpinMinutes": 1}})");
    EXPECT_EQ(notices, "");
    EXPECT_EQ(Ads().percentAdsClosePopupWin, 0);
    EXPECT_EQ(Ads().percentAdsPressPopupPlay, 100);
    EXPECT_EQ(Ads().SecondTimeForResetShowIntersitial, 0);
    EXPECT_EQ(Ads().CollectQuestShowAdsNumber, 1000);
    EXPECT_EQ(Common::GetBoosterCost(BoosterType::Shovel), 1);
    EXPECT_EQ(Common::GetBoosterCost(BoosterType::Blender), 1000000);
    EXPECT_EQ(Spiner().CoinPack, 1000000);
    EXPECT_EQ(Spiner().CountDownSpinMinutes, 1);
}

// Each text holds a good message, or nearly one, spoiled by something before, within or after it.
// Reading just the first JSON value would let many of them through.
TEST(CloudMessages, RefuseATextThatDoesNotParseToItsEnd) {
    const std::string message = R"({"version": "2.0"})";
    // Adding '\0' as a char puts the byte into the string, and so into the file, whereas a C
    // string would end there.
    const std::vector<std::string> texts{
        message + '\0',
        message + '\0' + "garbage",
        message + '\0' + R"({"version": "3.0"})",
        '\0' + message,
        message + "\n\n" + '\0',
        std::string(R"({"version": "2.0)") + '\0' + R"("})",
        message + " x",
        message + "}",
        message + "{}",
        message + ",",
    };
    ServicesEngine engine;
    for (const std::string& text : texts) {
        StartWith(engine, "remote_config.json", "{}");
        std::vector<std::string> announced;
        // Subscribes in the name of the controller that StartWith has just made, so the order of
        // the two matters.
        CloudMessageController::OnNewVesrionUpdateReceived.Subscribe(
            CloudMessageController::Instance,
            [&announced](const TextsByKey& data) { announced.push_back(data.at("version")); });
        // The file arrives after the start, and the three seconds of engine time below are for the
        // controller to find it.
        Files::Write(engine.File("messages/1.json"), text);
        testing::internal::CaptureStderr();
        engine.Run(3);
        const std::string notices = testing::internal::GetCapturedStderr();

        // PrintToString shows a NUL byte as an escape, so a failure tells the texts apart.
        EXPECT_THAT(announced, testing::IsEmpty()) << testing::PrintToString(text);
        EXPECT_THAT(notices, HasSubstr("messages/1.json: ")) << testing::PrintToString(text);
        EXPECT_TRUE(std::filesystem::exists(engine.File("messages/1.json.bad"))) << testing::PrintToString(text);
        // A refused file is renamed to .bad. It is removed here, or the next text would find it
        // and pass the check above without being refused itself.
        std::filesystem::remove(engine.File("messages/1.json.bad"));
    }
}

// A version that is no string is taken as its JSON text, so the number 2 becomes "2" and is
// announced, while null becomes "null" and is refused. Only the start has to be a digit: "1.9b"
// passes, but " 2.0" with its leading space does not.
TEST(CloudMessages, AnnounceOnlyAVersionThatStartsWithANumber) {
    ServicesEngine engine;
    StartWith(engine, "remote_config.json", "{}");
    std::vector<std::string> announced;
    CloudMessageController::OnNewVesrionUpdateReceived.Subscribe(
        CloudMessageController::Instance,
        [&announced](const TextsByKey& data) { announced.push_back(data.at("version")); });
    const std::vector<std::string> versions{R"(null)",   R"(true)", R"({})", R"([2])",    R"("")",  R"("abc")",
                                            R"(" 2.0")", R"("v2")", R"(2)",  R"("1.9b")", R"("10")"};
    for (size_t i = 0; i < versions.size(); ++i) {
        // Two digits make the names sort like the numbers. Without them 10.json would sort before
        // 8.json, and the announcements below are expected in the order of the list.
        Files::Write(engine.File(fmt::format("messages/{:02}.json", i)), R"({"version": )" + versions[i] + "}");
    }
    testing::internal::CaptureStderr();
    engine.Run(3);
    const std::string notices = testing::internal::GetCapturedStderr();

    EXPECT_THAT(announced, testing::ElementsAre("2", "1.9b", "10"));
    // The notice puts the version in quotes, so an empty one still shows as "".
    for (const char* ignored :
         {R"("null")", R"("true")", R"("{}")", R"("[2]")", R"("")", R"("abc")", R"(" 2.0")", R"("v2")"}) {
        EXPECT_THAT(notices, HasSubstr(fmt::format("version {} does not start with a number", ignored)));
    }
}

} // namespace
