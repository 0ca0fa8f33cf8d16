/*
 * Tests the ad manager from its server configuration to the cards on screen. A local server, or a
 * change to the defaults made before the first frames, decides which networks serve which kind of
 * ad. The tests then ask for interstitials, videos and banners, let frames pass, and read the
 * result from the cards present and the callbacks that ran.
 */
#include "content/services/ServiceManagers.h"
#include "platform/core/Random.h"
#include "platform/desktop/Web.h"
#include "platform/objects/Template.h"
#include "platform/services/AdCard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Ui.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdPlacements.h"
#include "services/ads/AdsGameManager.h"
#include "support/LoopbackServer.h"
#include "support/ServicesEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The real requests, on a machine that may have no network but its loopback.
class AlwaysOnline : public HttpBackEnd {
public:
    explicit AlwaysOnline(HttpLimits limits) : curl(MakeCurlHttp(limits)) {}
    // Requests would depend on the machine's network otherwise, though the loopback server needs
    // none.
    bool IsOnline() const override { return true; }
    HttpReply Get(const std::string& address, const std::atomic<bool>& cancelled) override {
        return curl->Get(address, cancelled);
    }

private:
    std::shared_ptr<HttpBackEnd> curl;
};

/// The shipped service managers, some frames after their start.
class AdsGame : public ServicesEngine {
public:
    explicit AdsGame(const std::function<void(AdsGameManager&)>& adjust = {}, LocalServicesSetup local = {})
        : ServicesEngine(std::move(local)) {
        // The managers must exist before they can be adjusted, and the adjustment must come before
        // the frames in which they start to work with their settings.
        Template("Managers", AddServiceManagers).Instantiate();
        if (adjust) adjust(*ads);
        Run();
    }
    explicit AdsGame(const std::string& server, HttpLimits limits = {})
        : AdsGame({}, {.settings = AppSettings{.identifier = "a b&c=d/é", .configServer = server},
                       .http = std::make_shared<AlwaysOnline>(limits)}) {}

    static bool IsCardUp() { return !Object::FindAll<AdCard>().empty(); }
    static Ref<Object> Banner() { return Object::Find(AdTemplates::BANNER_STRIP); }
    void Close() {
        Click(Object::Find("AdClose")->Position());
        Run();
    }
    void AskForVideo() {
        // Each request adds at most one word to the outcomes, so a test can also tell a callback
        // that never ran from one that reported no payment.
        ads->ShowVideo([this](bool paid) { outcomes.emplace_back(paid ? "paid" : "unpaid"); },
                       [this] { outcomes.emplace_back("failed"); });
    }

    // Bound before the constructor body creates the managers. As a reference to the static
    // instance, it still shows the manager set later.
    const Ref<AdsGameManager>& ads = AdsGameManager::Instance;
    std::vector<std::string> outcomes;
};

constexpr const char* ADMOB_ENTRY = R"({"nameAdNetwork": "ADMOB", "banner": "b", "interstitial": "i", "video": "v"})";
// Names a network for videos only. An obeyed reply therefore has neither interstitial nor banner,
// while the defaults have both, which is how the tests tell the two apart.
constexpr const char* VIDEO_ONLY = R"({"banner": "", "interstitial": "", "native": "", "video": "ADMOB"})";

std::string Reply(const std::string& networks = ADMOB_ENTRY, const std::string& priority = VIDEO_ONLY) {
    // Doubled braces are literal ones in a format string; the two single pairs take the priority
    // and the networks.
    return fmt::format(
        R"({{"meta": {{"success": 1}}, "data": {{"advertisement": {{"priority": {}, "adNetwork": [{}]}}}}}})", priority,
        networks);
}

void ExpectDefaults(const std::string& server, HttpLimits limits = {}) {
    const AdsGame game(server, limits);
    EXPECT_TRUE(game.ads->IsInterstitialReady());
    EXPECT_TRUE(AdsGame::Banner());
}

TEST(AdsServer, IsAskedWithTheEscapedIdentifierAndObeyed) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& reply) {
        EXPECT_EQ(request.path, "/Game/API/MANAGE_ADS_GAME/manage_ads_game.php");
        // The server decodes the query, so the exact identifier comes back only if it was escaped.
        // A bare ampersand would have split it into two parameters.
        EXPECT_EQ(request.params, (httplib::Params{{"package_name", "a b&c=d/é"}}));
        reply.set_content(Reply(), "application/json");
    });
    const AdsGame game(server.Address());
    EXPECT_TRUE(game.ads->IsVideoReady());
    EXPECT_FALSE(game.ads->IsInterstitialReady());
    EXPECT_FALSE(AdsGame::Banner());
}

TEST(AdsServer, ABadReplyEndsInTheDefaults) {
    const std::string admob = ADMOB_ENTRY;
    const std::map<std::string, std::string> replies{
        {"empty", ""},
        {"no record", "null"},
        {"cut off", Reply().substr(0, 60)},
        {"huge", Reply() + std::string(HttpLimits().bytes, ' ')},
        {"deep", std::string(100'000, '[')},
        {"no first network", Reply(R"({"nameAdNetwork": "VUNGLE"})")},
        {"a name twice", Reply(admob + "," + admob)},
        {"an empty slot", Reply(admob + ", null")},
        {"a nameless network", Reply(admob + ", {}")},
        {"a priority missing", Reply(admob, R"({"banner": "", "interstitial": "", "video": ""})")},
        {"more after a NUL", Reply() + '\0' + Reply(R"({"nameAdNetwork": "VUNGLE"})")},
        {"a priority of another type", Reply(admob, R"({"banner": 1, "interstitial": "", "native": "", "video": ""})")},
        {"networks not in a list",
         fmt::format(R"({{"data": {{"advertisement": {{"priority": {}, "adNetwork": {}}}}}}})", VIDEO_ONLY, admob)}};
    for (const auto& [fault, body] : replies) {
        SCOPED_TRACE(fault);
        // The temporary server lives until the end of this full expression, and so answers
        // throughout the check.
        ExpectDefaults(LoopbackServer(LoopbackServer::Answering(body)).Address());
    }
}

TEST(AdsServer, AnErrorStatusSilenceOrRefusalEndsInTheDefaults) {
    // The body is a good one, so only the status can lead to the defaults.
    ExpectDefaults(LoopbackServer(LoopbackServer::Answering(Reply(), 500)).Address());
    // A server without an answer would hold the request until its time limit, so that is cut to
    // 200 ms.
    ExpectDefaults(LoopbackServer().Address(), {.time = 200ms});
    // The server is destroyed at the end of this statement, which leaves an address where nobody
    // listens.
    const std::string gone = LoopbackServer().Address();
    ExpectDefaults(gone);
}

TEST(Interstitial, KeepsThePointerFromTheGameUntilItIsClosed) {
    AdsGame game;
    int completions = 0;
    // The second round shows that closing the first card gave the pointer back and that another
    // can follow.
    for (int shown = 0; shown < 2; ++shown) {
        EXPECT_FALSE(Ui::IsPointerOverControl());
        game.ads->ShowInterstitial([&completions] { ++completions; });
        game.Run(10);
        EXPECT_TRUE(Ui::IsPointerOverControl());
        EXPECT_EQ(completions, shown);
        game.Click({0, 0});
        game.Run();
        EXPECT_FALSE(AdsGame::IsCardUp());
        EXPECT_EQ(completions, shown + 1);
    }
}

TEST(Interstitial, AChanceOfPShowsPTimesInAHundred) {
    AdsGame game;
    const auto timesShown = [&game](float percent, int tries) {
        int shown = 0;
        for (int i = 0; i < tries; ++i) {
            game.ads->ShowInterstitialWithPercent(percent);
            if (!AdsGame::IsCardUp()) continue;
            ++shown;
            game.Close();
        }
        return shown;
    };
    // The draw is a whole number from 0 to 99 and shows the ad when it is at most the percent. At
    // 0 only a draw of 0 does, about 100 times in 10,000; at 49 half of the draws do; at 99 all of
    // them do. The tolerances leave room for chance, more than three standard deviations in both
    // cases.
    EXPECT_NEAR(timesShown(0, 10'000), 100, 35);
    EXPECT_NEAR(timesShown(49, 2000), 1000, 100);
    EXPECT_EQ(timesShown(99, 50), 50);
}

/// A seed whose first whole number below a hundred is `draw`.
uint64_t SeedThatDraws(int draw) {
    // Tries seeds in order until the first draw fits, so the same draw always gives the same seed.
    uint64_t seed = 0;
    while (RandomSource(seed).Range(0, 100) != draw) ++seed;
    return seed;
}

TEST(Interstitial, ShowsWhenTheDrawIsAtMostThePercent) {
    struct Case {
        float percent;
        int draw;
        bool shown;
    };
    AdsGame game;
    // The pairs sit on both sides of the boundary: 30 shows on a draw of 30 and not on 31. A
    // percent of -5 behaves like 0 here, and 250 still shows on the highest draw.
    for (const auto [percent, draw, shown] :
         {Case{0, 0, true}, Case{0, 1, false}, Case{30, 30, true}, Case{30, 31, false}, Case{99, 99, true},
          Case{100, 99, true}, Case{-5, 0, true}, Case{-5, 1, false}, Case{250, 99, true}}) {
        SCOPED_TRACE(fmt::format("{} against a draw of {}", percent, draw));
        // Seeded right before the call, so that the manager's draw is the first one taken from the
        // seed.
        Random::Seed(SeedThatDraws(draw));
        bool completed = false;
        game.ads->ShowInterstitialWithPercent(percent, [&completed] { completed = true; });
        EXPECT_EQ(AdsGame::IsCardUp(), shown);
        // Without a card the completion runs at once; with one it has to wait until the card is
        // closed.
        EXPECT_NE(completed, shown);
        if (AdsGame::IsCardUp()) game.Close();
    }
}

TEST(Interstitial, TheCoolDownRunsFromTheStartAndFromEachAttempt) {
    AdsGame game;
    const float coolDown = RemoteConfigController::Instance->GetData<AdsData>().SecondTimeForResetShowIntersitial;
    const auto showsAfter = [&game](float seconds) {
        // Uses the longest frames allowed, so that a long cool-down passes in few of them.
        game.Frames(static_cast<int>(seconds / Time::LONGEST_FRAME), Time::LONGEST_FRAME);
        bool completed = false;
        // At 100 percent the draw cannot refuse, which leaves the cool-down as the only reason for
        // no card.
        game.ads->ShowInterstitialWithPercentAndCheckLastTimeShow(100, [&completed] { completed = true; });
        const bool shown = !completed;
        if (shown) game.Close();
        return shown;
    };
    EXPECT_FALSE(showsAfter(coolDown - 5));
    // The refused call does not restart the wait: 10 seconds later, 5 past the cool-down counted
    // from the start, the ad shows. The next pair repeats this from the ad just shown.
    EXPECT_TRUE(showsAfter(10));
    EXPECT_FALSE(showsAfter(coolDown - 5));
    EXPECT_TRUE(showsAfter(10));
}

TEST(RewardedVideo, PaysOnlyWhenWatchedToItsEnd) {
    AdsGame game;
    game.AskForVideo();
    // Just short of the five seconds a video lasts. The further half second takes it past the end,
    // where it pays and its card goes away by itself.
    game.Run(4.8f);
    EXPECT_THAT(game.outcomes, IsEmpty());
    game.Run(0.5f);
    EXPECT_FALSE(AdsGame::IsCardUp());

    game.AskForVideo();
    game.Run(4.8f);
    game.Close();
    game.Run(1);
    EXPECT_THAT(game.outcomes, ElementsAre("paid", "unpaid"));
}

TEST(RewardedVideo, FallsToTheSecondNetworkWhichSaysNothingOfASkip) {
    // Without a video unit the first network cannot serve, so the request passes to the second.
    AdsGame game([](AdsGameManager& ads) { ads.defaultAdNetworks[0].video = ""; });
    game.AskForVideo();
    game.Run(1);
    game.Close();
    // Neither unpaid nor failed is reported for the skip, so a caller cannot count on an answer
    // from this network. Watching to the end still pays.
    EXPECT_THAT(game.outcomes, IsEmpty());

    game.AskForVideo();
    game.Run(5.5f);
    EXPECT_THAT(game.outcomes, ElementsAre("paid"));
}

TEST(RewardedVideo, ThePriorityListDecidesWhetherThereIsOne) {
    // Names must match exactly, as the leading space in " ADMOB" already fails. An unknown name in
    // front is not passed over in favour of ADMOB, though a single empty entry before it is.
    const std::map<std::string, std::string> outcomeOf{
        {"FACEBOOK,ADMOB", "paid"}, {",ADMOB", "paid"},         {"", "failed"},
        {" ADMOB", "failed"},       {"VUNGLE,ADMOB", "failed"}, {",FACEBOOK,ADMOB", "failed"}};
    for (const auto& entry : outcomeOf) {
        AdsGame game([&entry](AdsGameManager& ads) {
            ads.defaultAdNetworks[1].nameAdNetwork = "FACEBOOK";
            ads.defaultPriority.video = entry.first;
        });
        // Asked twice, to show that the first outcome does not change the second.
        for (int i = 0; i < 2; ++i) {
            game.AskForVideo();
            game.Run(5.5f);
        }
        EXPECT_THAT(game.outcomes, ElementsAre(entry.second, entry.second)) << entry.first;
    }
}

TEST(Ads, NetworksThatCannotLoadLeaveNobodyWaitingUnlessTestUnitsStandIn) {
    for (const bool testAd : {false, true}) {
        AdsGame game([testAd](AdsGameManager& ads) {
            // A network with a name but no unit ids has nothing to load, unless test units take
            // their place.
            ads.defaultAdNetworks = {{.nameAdNetwork = "ADMOB"}};
            ads.testAd = testAd;
        });
        EXPECT_EQ(game.ads->IsVideoReady(), testAd);
        EXPECT_EQ(static_cast<bool>(AdsGame::Banner()), testAd);
        bool wentOnAtOnce = false;
        game.ads->ShowInterstitial([&wentOnAtOnce] { wentOnAtOnce = true; });
        // With nothing to show, the completion must run at once, or the game would wait for a card
        // that never comes.
        EXPECT_NE(wentOnAtOnce, testAd);
    }
}

TEST(Banner, IsHiddenWhileLoadingAndThenKeepsToTheBottomStrip) {
    // Added before the first frames, so the banner is hidden while the ads are still loading and
    // must not appear once they are ready.
    AdsGame game([](AdsGameManager&) { Object::Create("Hider")->Add<HideBannerAtLoadingScene>(); });
    EXPECT_FALSE(AdsGame::Banner());

    Object::Create("Shower")->Add<ShowBannerAtStartScene>();
    game.Run();
    const Rect banner = AdsGame::Banner()->WorldRect();
    // The strip rests on the lower edge of the view and may be at most 130 pixels high once world
    // units are converted.
    EXPECT_NEAR(banner.min.y, Screen::View().min.y, 0.001f);
    EXPECT_LE(banner.Size().y * Screen::PIXELS_PER_UNIT, 130);
}

} // namespace
