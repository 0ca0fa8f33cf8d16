/*
 * Tests the small services that the rest of the game builds on: managers, settings, pools, timed
 * tasks, clocks, random picks, stored records, events and press animations. The fixture starts a
 * fresh engine for each test and offers one counter, which handlers raise so that a test can tell
 * how often they ran. Time moves only when a test calls Wait or Frames, or sets the clock itself,
 * so the order of those calls and the checks matters.
 */
#include "foundation/EventDispacher.h"
#include "foundation/GameSetting.h"
#include "foundation/ObjectPool.h"
#include "foundation/PersistentDataStorage.h"
#include "foundation/RandomManager.h"
#include "foundation/RandomPicks.h"
#include "foundation/SmallManagers.h"
#include "foundation/TaskUtil.h"
#include "foundation/TimeUtils.h"
#include "foundation/kit/Debug.h"
#include "foundation/kit/Utillib.h"
#include "platform/draw/Text.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/Prefs.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using testing::UnorderedElementsAre;

namespace Stored {
// A minimal record for the store test. Its fields are described and its type registered as a
// subtype, so that a record held by its base type can be written and read back as a Note.
struct Note : AbstractPersistentData {
    int number = 0;
};
BOOST_DESCRIBE_STRUCT(Note, (), (number))
const Json::Subtypes<AbstractPersistentData, Note> notes;
} // namespace Stored

namespace {

struct Foundation : testing::Test {
    // Instances carry a timer of half a second that hands them back by itself, which the pool test
    // relies on.
    static Ref<ObjectPool> MakePool(int size, int appearLevel) {
        const Template spark("Spark", [](Ref<Object> root) { root->Add<AutoKillPooled>(0.5f); });
        return Object::Create("Pool")->Add<ObjectPool>(spark, size, appearLevel);
    }

    int calls = 0;
    // Declared last, so the engine is torn down first, while the counter its handlers refer to
    // still exists.
    TestEngine game;
};

TEST_F(Foundation, TheFirstManagerWinsAndALaterOneVanishesWithItsObject) {
    const auto first = Object::Create("First")->Add<TickController>();
    const auto second = Object::Create("Second")->Add<TickController>();
    TickController::OnTick.Subscribe(first, [this] { ++calls; });
    first->Start(first->IETick());
    game.Wait(2.5f);
    EXPECT_EQ(TickController::Instance, first);
    // The later manager takes its whole object with it, so both the reference and the lookup by
    // name come up empty.
    EXPECT_FALSE(second || Object::Find("Second"));
    // One tick per second gives two in 2.5 seconds.
    EXPECT_EQ(calls, 2);
}

TEST_F(Foundation, SettingsUseTheirStoredKeysAndNeverOverflow) {
    EXPECT_EQ(GameSetting::NextLevel(), 1);
    EXPECT_TRUE(GameSetting::IsBoosterUnlocked(BoosterType::ExtraMoves));
    EXPECT_FALSE(GameSetting::IsBoosterUnlocked(BoosterType::Shovel));
    GameSetting::UnLockBooster(BoosterType::Shovel);
    GameSetting::AddMoreBoosterNumber(BoosterType::Blender, 2);
    HighScoreManager::SetScore(12, 900);
    EXPECT_EQ(Prefs::GetInt("UNLOCK_Shovel"), 1);
    EXPECT_EQ(Prefs::GetInt("num_boosters_3"), 2);
    EXPECT_EQ(Prefs::GetInt("level_score_12"), 900);

    constexpr int LARGEST = std::numeric_limits<int>::max();
    // Two are already stored, so a plain sum would pass the largest int; the count has to stop
    // there.
    GameSetting::AddMoreBoosterNumber(BoosterType::Blender, LARGEST);
    EXPECT_EQ(Prefs::GetInt("num_boosters_3"), LARGEST);
}

TEST_F(Foundation, APoolFillsFromItsLevelOnAndNeverHandsAnInstanceOutTwice) {
    // The player stands at level 3. A pool that appears at 3 fills at once, and one that appears
    // at 5 stays empty until something is asked of it.
    Prefs::SetInt("next_level", 3);
    EXPECT_EQ(MakePool(4, 3)->object->ChildCount(), 4);
    const auto pool = MakePool(4, 5);
    EXPECT_EQ(pool->object->ChildCount(), 0);

    const Ref<Object> spark = pool->GetObject();
    FruitExtensionUtil::DePool(spark);
    // The second return must change nothing. If it were listed twice, the two requests below would
    // both get the same object.
    FruitExtensionUtil::DePool(spark);
    EXPECT_EQ(pool->GetObject(), spark);
    const Ref<Object> lent = pool->GetObject();
    EXPECT_NE(lent, spark);

    // Once it has left the pool's object, the instance is out of reach of Reset and HideAll and
    // stays active. Only its own timer, 0.5 seconds, puts it out.
    lent->SetParent({});
    pool->Reset();
    EXPECT_TRUE(pool->HideAll() && lent->IsActive());
    game.Wait(0.6f);
    EXPECT_FALSE(lent->IsActive());
    lent->Destroy();
    game.Frames();
    // The destroyed instance must be skipped, so the pool hands out the one that is still alive.
    EXPECT_EQ(pool->GetObject(), spark);
    EXPECT_THROW(FruitExtensionUtil::DePool(pool->object), std::runtime_error);
}

TEST_F(Foundation, AScheduledActionWaitsAFrameAndEndsWithItsOwner) {
    const auto owner = MakeOwner();
    // Even a delay of 0 waits for the next frame, so the counter is still 0 right after
    // scheduling.
    TaskUtil::Schedule(
        owner, [this] { calls += 1; }, 0);
    TaskUtil::Schedule(
        owner, [this] { calls += 10; }, 1);
    EXPECT_EQ(calls, 0);
    game.Frames();
    // Switching the owner off ends its waiting actions for good, and switching it on again does
    // not revive them. Otherwise the counter would reach 11.
    owner->object->SetActive(false);
    owner->object->SetActive(true);
    game.Wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Foundation, TimeAndNumbersAreCountedAndRoundedAsStoredValuesExpect) {
    game.now = TimeUtils::Epoch + std::chrono::hours(24) + std::chrono::milliseconds(900);
    EXPECT_EQ(TimeUtils::CurrentSeconds(), 86400);
    // A tick is 100 nanoseconds: 86400.9 seconds times 10,000,000. The seconds above drop the
    // fraction, but the ticks keep it.
    EXPECT_EQ(TimeUtils::CurrentTicks(), 864'009'000'000);
    EXPECT_EQ(TimeUtils::ToClockString(125), "2:5");
    // The time is rounded before it is split into fields, so the result carries into the minutes
    // and does not read 60 seconds.
    EXPECT_EQ(TimeUtils::ToClockString2(59.9996f), "00:01:00");
    // Whole days are dropped: of 90061 seconds, 3661 remain, which is one hour, one minute and one
    // second.
    EXPECT_EQ(TimeUtils::ToClockString2(86400 + 3661), "01:01:01");
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    for (const auto& [value, rounded] : {std::pair{2.5f, 2.f}, {3.5f, 4.f}, {-2.5f, -2.f}, {2.6f, 3.f}}) {
        EXPECT_EQ(MathUtil::Round(value, 0), rounded);
    }
}

TEST_F(Foundation, PicksAreDistinctAndBossItemsKeepTheirColour) {
    const auto colors = Object::Create("Manager")->Add<RandomManager>();
    colors->GetNewSkin();
    EXPECT_THAT(colors->randomColors, UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(colors->SwitchCandyColor(CandyColor::BossItem_Fox), CandyColor::BossItem_Fox);
    // Asking for more than there is gives each item once and no repeats.
    EXPECT_THAT(ExtensionUtil::PickSomeRandoms(std::vector{1, 2, 3}, 9), UnorderedElementsAre(1, 2, 3));
    EXPECT_THROW(ExtensionUtil::PickARandom(std::vector<int>()), std::runtime_error);
}

TEST_F(Foundation, AStoreKeepsItsRecordsWhenItsFileTurnsBad) {
    PersistentDataStorage store("/store.json");
    store.Set("kept", std::make_shared<Stored::Note>());
    store.Set("dropped", std::make_shared<Stored::Note>());
    // Setting a null record removes the one stored under that key.
    store.Set("dropped", nullptr);
    store.Save();
    const PersistentDataStorage reread("/store.json");
    EXPECT_TRUE(reread.Get("kept") && !reread.Get("dropped"));
    // The file is cut off in the middle of a value. Reload must then leave the records in memory
    // as they were.
    Files::Write(game.DataFolder() / "store.json", "{\"kept\": ");
    store.Reload();
    EXPECT_TRUE(store.Get("kept"));
}

TEST_F(Foundation, TheDispatcherRemovesTheLatestHandlerAndKeepsItsTablesApart) {
    const auto owner = MakeOwner();
    EventDispacher<int>::AddListener("score", owner, [this](int points) { calls += points; });
    EventDispacher<int>::AddListener("score", owner, [this](int points) { calls += 100 * points; });
    // Removal goes by owner and takes the handler added last. The first one adds 2; had it gone
    // instead, the counter would read 200.
    EventDispacher<int>::RemoveListener("score", owner);
    EventDispacher<int>::Dispach("score", 2);
    // The dispatcher without arguments has a table of its own, so this event reaches neither
    // handler.
    EventDispacher<>::Dispach("score");
    EXPECT_EQ(calls, 2);
}

TEST_F(Foundation, TheDispatcherTakesHandlersFromSeveralThreadsAtOnce) {
    constexpr int THREADS = 4, ADDED = 2000, REMOVED = 500;
    std::vector<Ref<Component>> owners;
    for (int i = 0; i < THREADS; ++i) owners.push_back(MakeOwner());
    std::atomic<int> points = 0;
    // Each thread has its own owner and its own event name, but they all share one event. That
    // stresses both the list of handlers and the table of names.
    const auto addAndRemove = [&points](Ref<Component> owner, const std::string& own) {
        for (int i = 0; i < ADDED; ++i) {
            EventDispacher<>::AddListener("shared", owner, [&points] { ++points; });
            EventDispacher<>::AddListener(own, owner, [] {});
        }
        for (int i = 0; i < REMOVED; ++i) {
            EventDispacher<>::RemoveListener("shared", owner);
            EventDispacher<>::RemoveListener(own, owner);
        }
    };
    {
        // The threads join when this block ends, so the event below is sent only after all changes
        // are made: 4 * (2000 - 500) = 6000 handlers remain.
        std::vector<std::jthread> threads;
        for (int i = 0; i < THREADS; ++i) threads.emplace_back(addAndRemove, owners[i], "own" + std::to_string(i));
    }
    EventDispacher<>::Dispach("shared");
    EXPECT_EQ(points, THREADS * (ADDED - REMOVED));
}

TEST_F(Foundation, APressAnimationShutsOutOthersUntilItEndsOrItsObjectGoes) {
    const auto press = [this](Ref<Object> button) {
        MyTween::AninButtonClickScaleUpToDown(button, [this] { ++calls; });
    };
    const Ref<Object> doomed = Object::Create("Doomed"), button = Object::Create("Button");
    press(doomed);
    // Ignored, because the first press is still running. Destroying its object ends that press
    // without calling back and frees the way for the third, so the counter reads 1.
    press(button);
    doomed->Destroy();
    game.Wait(1);
    press(button);
    game.Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(button->Scale().x, 1);
}

TEST_F(Foundation, TheTaggedLoggerMirrorsItsLinesWhileItIsOn) {
    const auto text = Object::Create("Log")->Add<Text>();
    DEBUG::Init(text, true);
    DEBUG::LogWarning("Ads", "late");
    // The switch is shared by the whole program, and from here on lines no longer reach the label.
    DEBUG::isDebug = false;
    DEBUG::Log("unseen");
    EXPECT_EQ(text->text, "\n\nLogWarning\nAds:\tlate");
}

} // namespace
