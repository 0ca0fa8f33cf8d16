/*
 * Starts games on a prefs.json with damaged or sane values and checks both what the game reads and
 * what it says about them. CountersProfile writes the file, starts the game and gathers in `said`
 * what comes out on stderr; OpenMap and Use then work the screens. TimesNamed counts the notices
 * for one key, because a damaged value is to be named once however often it is read. Chain,
 * QuestOf and QuestNamed look into the running QuestManager, so they can be used only after a
 * profile has started its game.
 */
#include "board/model/manager/CoinsSystem.h"
#include "foundation/GameSetting.h"
#include "meta/panel/QuestUIController.h"
#include "meta/panel/QuestUIItemHolder.h"
#include "meta/prompts/FlashSaleController.h"
#include "meta/prompts/RateController.h"
#include "meta/quests/QuestGroup.h"
#include "meta/quests/QuestManager.h"
#include "meta/spin/SpinManager.h"
#include "meta/spin/SpinPopUp.h"
#include "platform/core/Errors.h"
#include "platform/draw/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Controls.h"
#include "scenes/BaseScene.h"
#include "scenes/popups/SettingsPopup.h"
#include "services/LocalAnalytic.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <climits>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// A game on a profile written, before it starts, as a damaged disk left it; and what it said on stderr.
struct CountersProfile {
    // `members` is raw JSON without the outer braces, and it needs at least one member because a
    // comma follows it. The level and the finished tutorial are added to it.
    explicit CountersProfile(const std::string& members, int nextLevel = 5)
        : text(fmt::format(R"({{{}, "next_level": {}, "CollectQuestTutorialController": 1}})", members, nextLevel)) {
        // Written straight to the disk, before Start, so that the game meets the values as a file
        // and not through Prefs.
        Files::Write(game.DataFolder() / "prefs.json", text);
        said = Saying([this] { game.Start(); });
    }

    // GoogleTest allows one capture of stderr at a time, so `deed` must not start another, nor
    // call OpenMap. The text is returned and not added to `said`; that is left to the caller.
    std::string Saying(const std::function<void()>& deed) {
        testing::internal::CaptureStderr();
        deed();
        return testing::internal::GetCapturedStderr();
    }

    /// Opens the map, as a player does from the home screen, and says what was said meanwhile.
    void OpenMap() {
        said += Saying([this] {
            game.Settle();
            game.Choose("Play");
            game.Wait(2);
        });
    }

    /// Taps, and waits for whatever that sets moving.
    void Use(const std::string& controlName) {
        // Captures nothing by itself. A test that wants the notices of a tap wraps the call in
        // Saying.
        game.Tap(controlName);
        game.Wait(2);
    }

    std::string text;
    TestGame game;
    std::string said;
};

// Looks for the key between ": " and ":", so QuestHeaderBug1 is not found in a notice about
// QuestHeaderBug1SortIndex. The search goes on one character behind each hit.
size_t TimesNamed(const std::string& said, const std::string& key) {
    size_t times = 0;
    for (size_t at = said.find(": " + key + ":"); at != std::string::npos; at = said.find(": " + key + ":", at + 1))
        ++times;
    return times;
}

Ref<QuestGroup> Chain(const char* name) { return QuestManager::Instance->object->FindChild(name)->Get<QuestGroup>(); }

// The index counts from 0, so the quest Bug1 is at 0; `at` throws beyond the end of the chain.
std::shared_ptr<BaseQuest> QuestOf(const char* chain, size_t index) { return Chain(chain)->quests.at(index); }

// The name must be in the chain, because the result of the search is used without a check.
std::shared_ptr<BaseQuest> QuestNamed(const char* chain, const std::string& name) {
    const auto& quests = Chain(chain)->quests;
    return *std::ranges::find(quests, name, &BaseQuest::name);
}

// `stored` is raw JSON for the file. `read` asks the game for the value through its own code, or
// turns a value that cannot be known exactly into 0 for good and -1 for bad.
struct StoredCase {
    const char* key;
    const char* stored;
    std::function<int()> read;
    int expected;
};

TEST(StoredCounters, EachIsReadWithinWhatTheGameHasAndNamedOnce) {
    using Orvesk::Analytic::LocalAnalytic;
    using Orvesk::FlashSale::FlashSaleController;
    // All of these go into one profile, so each value has to be put right beside the others. Bug's
    // index of -3 reads as 0, for instance, which makes Bug1 the running quest: its state 99 reads
    // as 1, and Bug2's -6 reads as 0.
    const std::vector<StoredCase> cases{
        {"SpinVideoCount", "-1000", SpinManager::videoCount, 0},
        {"SpinCount", "-3", SpinManager::SpinCount, 0},
        {"usingSpinCoinNumber", "-8", SpinPopUp::usedCoinForSpin, 0},
        {"Orvesk.FlashTime", "999999", FlashSaleController::StartTimeFlashSale, 86399},
        // Each start counts itself once more after reading.
        {"PlayingTimes", "-5", RateController::PlayingTimes, 1},
        {LocalAnalytic::LOG_APP_NUMBER_KEY, "-4", LocalAnalytic::logAppNumber, 1},
        {LocalAnalytic::LOG_APP_DAY_KEY, "-2", LocalAnalytic::logAppDay, 1},
        // Counts on from 0, by the seconds played since.
        {LocalAnalytic::APP_TIME_KEY, "-1e30", [] { return LocalAnalytic::timeInGame() < 60 ? 0 : -1; }, 0},
        // Counts on from 0, by the chains that opened.
        {"IndexInterIndexCounter", "-50", [] { return QuestUIController::InsertIndexCounter() > 0 ? 0 : -1; }, 0},
        {"QUEST_HEADER_INDEXBug", "-3", [] { return Chain("Bug")->QuestIndex(); }, 0},
        {"QUEST_HEADER_INDEXBiscuit", "999", [] { return Chain("Biscuit")->QuestIndex(); }, 5},
        {"QUEST_HEADER_COLLECTTeddy", "-9", [] { return Chain("Teddy")->CollectValue(); }, 0},
        {"QuestHeaderBug1", "99", [] { return static_cast<int>(QuestOf("Bug", 0)->State()); }, 1},
        {"QuestHeaderBug2", "-6", [] { return static_cast<int>(QuestOf("Bug", 1)->State()); }, 0},
        {"QuestHeaderBug1SortIndex", "-7", [] { return QuestOf("Bug", 0)->SortIndex(); }, 0},
        {"NewWinBossQuestBoss3", "9",
         [] {
             // Asking for the reward settles what is stored. Which one is drawn is left open:
             // dividing by 4 gives 0 for each of 0 to 3, while the damaged 9 would give 2.
             QuestNamed("Boss", "Boss3")->RewardHolder();
             return Prefs::GetInt("NewWinBossQuestBoss3") / 4;
         },
         0},
        {"Bug1_Collect", "-40",
         [] { return dynamic_cast<const CollectQuest&>(*QuestOf("Bug", 0)).CurrentCollectNumber(); }, 0},
    };
    std::vector<std::string> members;
    for (const StoredCase& damaged : cases) members.push_back(fmt::format(R"("{}": {})", damaged.key, damaged.stored));
    CountersProfile profile(fmt::format("{}", fmt::join(members, ", ")), 40);
    profile.OpenMap();
    EXPECT_EQ(Errors::Count(), 0);
    for (const StoredCase& damaged : cases) {
        int read = 0;
        // Some keys have been read since the start and others are read here for the first time.
        // The notices of both go into `said`, so a count of 1 also shows that reading again does
        // not repeat a notice.
        profile.said += profile.Saying([&] { read = damaged.read(); });
        EXPECT_EQ(read, damaged.expected) << damaged.key << " stored as " << damaged.stored;
        EXPECT_EQ(TimesNamed(profile.said, damaged.key), 1) << damaged.key << " in " << profile.said;
    }
    EXPECT_THAT(profile.said, HasSubstr("Orvesk.FlashTime: 999999 is out of range, read as 86399"));
}

TEST(StoredCounters, SaneValuesAreReadAsTheyStandAndNamedNowhere) {
    // The counterpart of the damaged values: these all lie in range and must come through
    // unchanged and without a word.
    CountersProfile profile(R"("SpinVideoCount": 1, "SpinCount": 4, "Orvesk.FlashTime": 3600, "PlayingTimes": 6,
        "QUEST_HEADER_INDEXBug": 1, "QuestHeaderBug1": 3, "QuestHeaderBug2": 1, "Bug2_Collect": 3,
        "QuestHeaderBug2SortIndex": 2, "IndexInterIndexCounter": 2, "CAN_SPIN": 0)",
                            40);
    profile.OpenMap();
    EXPECT_EQ(SpinManager::videoCount(), 1);
    EXPECT_EQ(SpinManager::SpinCount(), 4);
    EXPECT_EQ(Orvesk::FlashSale::FlashSaleController::StartTimeFlashSale(), 3600);
    // 6 was stored, and this start has counted itself.
    EXPECT_EQ(RateController::PlayingTimes(), 7);
    EXPECT_EQ(Chain("Bug")->QuestIndex(), 1);
    EXPECT_EQ(QuestOf("Bug", 0)->State(), QuestState::Claimed);
    EXPECT_EQ(QuestOf("Bug", 1)->State(), QuestState::Processing);
    EXPECT_EQ(dynamic_cast<const CollectQuest&>(*QuestOf("Bug", 1)).CurrentCollectNumber(), 3);
    EXPECT_EQ(QuestOf("Bug", 1)->SortIndex(), 2);
    EXPECT_THAT(profile.said, Not(HasSubstr("out of range")));
    EXPECT_THAT(profile.said, Not(HasSubstr("prefs.json: ")));
}

/// A damaged state of a quest reads as its place in the chain says: those before it are claimed, the one at it runs,
/// and those after it wait. So the chain goes on, and no quest pays twice.
TEST(StoredCounters, AQuestStateThatStandsForNothingReadsAsItsPlaceInTheChain) {
    // The index of 1 puts Bug1 before the chain's place, Bug2 at it and Bug3 after it. The three
    // states are damaged in different ways: too high, below 0, and text where a number belongs.
    CountersProfile profile(R"("QUEST_HEADER_INDEXBug": 1, "QuestHeaderBug1": 44, "QuestHeaderBug2": -1,
        "QuestHeaderBug3": "done", "Bug2_Collect": -12)",
                            40);
    profile.OpenMap();
    EXPECT_EQ(QuestOf("Bug", 0)->State(), QuestState::Claimed);
    EXPECT_EQ(QuestOf("Bug", 1)->State(), QuestState::Processing);
    EXPECT_EQ(QuestOf("Bug", 2)->State(), QuestState::Waitting);
    for (const char* key : {"QuestHeaderBug1", "QuestHeaderBug2", "QuestHeaderBug3", "Bug2_Collect"}) {
        EXPECT_EQ(TimesNamed(profile.said, key), 1) << key << " in " << profile.said;
    }
    EXPECT_EQ(dynamic_cast<const CollectQuest&>(*QuestOf("Bug", 1)).CurrentCollectNumber(), 0);
    std::vector<std::string> rows;
    for (const auto row : Object::Root().AllInChildren<QuestUIItemHolder>(Search::All))
        rows.push_back(row->description->text);
    EXPECT_THAT(rows, Contains(QuestOf("Bug", 1)->GetDescription())) << "the panel lists the quest that runs";
    // A row for Bug1 would offer a reward that has already been claimed.
    EXPECT_THAT(rows, Not(Contains(QuestOf("Bug", 0)->GetDescription())));
    EXPECT_EQ(Errors::Count(), 0);
}

TEST(StoredCounters, TheAvatarIsOneThatTheSettingsShow) {
    // One choice above the avatars there are and one below.
    for (const char* stored : {"99", "-2"}) {
        CountersProfile profile(fmt::format(R"("avatar_selected": {})", stored));
        // No screen of the game opens these settings today; a scene can.
        profile.said += profile.Saying([&] {
            profile.game.Settle();
            Object::Root().GetInChildren<BaseScene>()->OpenPopup("Popups/SettingsPopup");
            profile.game.Wait(2);
        });
        const auto popup = Object::FindAll<SettingsPopup>().at(0);
        int on = 0;
        // Adds up the toggles that are on. A choice out of range that was taken as it stands could
        // leave none of them on; which one is picked instead is not laid down here.
        for (const Ref<Toggle> toggle : popup->avatarToggleGroup->AllInChildren<Toggle>()) on += toggle->IsOn();
        EXPECT_EQ(on, 1) << stored;
        EXPECT_EQ(TimesNamed(profile.said, "avatar_selected"), 1) << profile.said;
    }
}

/// A stored moment of the last free spin, and whether it is named as damaged.
struct SpinMoment {
    const char* stored;
    bool named;
};

TEST(StoredCounters, AFreeSpinIsNeverMoreThanAWholeWaitAwayNorFreeAgainAfterIt) {
    // The moment is stored as a float, which at today's clock is whole to about two minutes.
    const auto wait = std::chrono::minutes(30);
    // A little more than that rounding, used as a margin on both sides of the wait. The first look
    // comes after 27 min 50 s, when the spin must still be closed, and the second after 32 min 10
    // s, when it must be open.
    const auto coarse = std::chrono::seconds(130);
    // Numbers far ahead and far back, and a text. 3e10 is accepted without a notice, yet it must
    // not hold the player back longer than the others do.
    for (const SpinMoment& moment : std::vector<SpinMoment>{
             {"1e15", true}, {"-1e15", true}, {"\"soon\"", true}, {"3e10", false}, {"1e38", true}}) {
        CountersProfile profile(fmt::format(R"("lastTimeFreeSpin": {}, "CAN_SPIN": 0)", moment.stored));
        profile.OpenMap();
        SCOPED_TRACE(moment.stored);
        EXPECT_FALSE(SpinManager::CanSpin()) << "a moment that makes no sense pays no spin";
        profile.game.AdvanceClock(wait - coarse);
        profile.game.Wait(2);
        EXPECT_FALSE(SpinManager::CanSpin());
        profile.game.AdvanceClock(2 * coarse);
        profile.game.Wait(2);
        EXPECT_TRUE(SpinManager::CanSpin()) << "no longer than one whole wait";
        // Spends the spin that has just opened. The 14 seconds let the wheel come to rest, since
        // the prize can be collected only after that.
        profile.said += profile.Saying([&] {
            profile.Use("Wheel");
            profile.Use("FreeSpin");
            profile.game.Wait(14);
            profile.Use("Collect");
            profile.game.Wait(3);
        });
        // The spin writes a new moment over the damaged one, so the wait must start again and the
        // button must be gone.
        EXPECT_FALSE(SpinManager::CanSpin()) << "a free spin is spent";
        EXPECT_THAT(profile.game.Controls(), Not(Contains("FreeSpin")));
        EXPECT_EQ(TimesNamed(profile.said, "lastTimeFreeSpin"), moment.named ? 1 : 0) << profile.said;
        EXPECT_EQ(Errors::Count(), 0);
    }
}

// `type` and `amount` are raw JSON, which lets a row store text as the type. `namedKey` is null
// where no notice is expected.
struct UnpaidCase {
    const char* type;
    const char* amount;
    int coins;
    int shovels;
    const char* namedKey;
};

TEST(StoredCounters, AnUnpaidPrizeIsPaidOnlyAsTheWheelPaysIt) {
    // Type 0 is coins and type 1 is shovels. An unknown type pays nothing, and neither does an
    // amount below 0. An amount too large for the wheel is brought down to one it pays: 2147483647
    // coins become 200, and 4000 shovels become 1.
    const std::vector<UnpaidCase> cases{
        {"0", "200", 200, 0, nullptr},
        {"42", "7", 0, 0, "SpinUnpaidType"},
        {"-1", "7", 0, 0, "SpinUnpaidType"},
        {"1", "-5", 0, 0, "SpinUnpaidAmount"},
        {"0", "2147483647", 200, 0, "SpinUnpaidAmount"},
        {"1", "4000", 0, 1, "SpinUnpaidAmount"},
        {"\"Gold\"", "9", 0, 0, "SpinUnpaidType"},
    };
    for (const UnpaidCase& prize : cases) {
        // Purse and stock start at 0, so what they hold afterwards is the payout itself.
        CountersProfile profile(fmt::format(R"("num_coins": 0, "UNLOCK_Shovel": 1, "SpinUnpaidType": {},
            "SpinUnpaidAmount": {}, "num_boosters_0": 0)",
                                            prize.type, prize.amount));
        SCOPED_TRACE(fmt::format("{} of {}", prize.amount, prize.type));
        profile.OpenMap();
        EXPECT_EQ(CoinsSystem::Coin(), prize.coins);
        EXPECT_EQ(GameSetting::GetBoosterNumber(BoosterType::Shovel), prize.shovels);
        // The key goes with the payment; left in place, it would pay the same prize at the next
        // start.
        EXPECT_FALSE(Prefs::HasKey("SpinUnpaidType")) << "paid once";
        if (prize.namedKey) EXPECT_EQ(TimesNamed(profile.said, prize.namedKey), 1) << profile.said;
        if (!prize.namedKey) EXPECT_THAT(profile.said, Not(HasSubstr("SpinUnpaid")));
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST(StoredCounters, ANoticeQuotesOnlyTheHeadOfAHugeKeyOrValue) {
    std::string huge;
    huge.resize(10'000'000, 'k');
    // The ten million letters serve once as a key and three times as a value, {0} being fmt's way
    // to use one argument repeatedly.
    CountersProfile profile(fmt::format(R"("{0}": [1], "num_coins": 70, "QuestHeaderBug1": "{0}",
        "lastTimeFreeSpin": "{0}", "SpinUnpaidType": "{0}")",
                                        huge));
    profile.OpenMap();
    // The sane value beside the huge ones is still read, so the file as a whole has not been given
    // up.
    EXPECT_EQ(CoinsSystem::Coin(), 70);
    for (const char* key : {"QuestHeaderBug1", "lastTimeFreeSpin", "SpinUnpaidType"})
        EXPECT_EQ(TimesNamed(profile.said, key), 1) << key;
    EXPECT_THAT(profile.said, HasSubstr("kkk..."));
    // A single key or value quoted in full would exceed this limit more than three thousand times
    // over.
    EXPECT_LT(profile.said.size(), 3000u) << "no line quotes the whole key or value";
}

} // namespace
