/*
 * Plants damaged, odd or unopenable texts in the two stores, the inbox's own file and the quests'
 * preference, and checks that the game starts anyway and loses nothing. The usual path is to write
 * the store before the game first reads it, load it with stderr captured, and look for the
 * complaint and for a copy of the text under the same name with ".unreadable" added. Several tests
 * then store something new or restart, to show that the copy stays as it was and is not made
 * twice. Tables of functions let one test body serve both stores.
 */
#include "meta/MapGame.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/quests/QuestSystem.h"
#include "meta/quests/legacy/QuestKinds.h"
#include "meta/quests/legacy/QuestStorage.h"
#include "platform/json/JsonMapper.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// The first part needs 10 bugs, which is why progress reads "n/10" throughout.
constexpr const char* BUG_QUEST = R"({"quests": [{"$type": "CollectBugQuest", "id": "bugs", "subQuests": [
    {"id": "few", "subQuestEvent": "CollectBug", "value": 10},
    {"id": "many", "subQuestEvent": "CollectBug", "value": 20}]}]})";

/// Texts that a damaged disk may leave in either store.
const std::vector<std::string> DAMAGED_TEXTS{
    "{broken",
    "",
    "[1]",
    R"({"box": 5})",
    R"({"box": {"$type": "Messenger+PersistentData", "passed": "yes"}})",
    R"({"box": {"$type": "Nothing+Known"}})",
};

// Runs the deed and returns what it wrote to stderr. GoogleTest allows one capture at a time, so a
// deed must not call this again.
std::string Stderr(const std::function<void()>& deed) {
    testing::internal::CaptureStderr();
    deed();
    return testing::internal::GetCapturedStderr();
}

/// Starts the game, whose quests are read when they are first asked for.
void LoadQuests(MapGame& game) {
    // Starting alone does not read the quests; asking for the system does, so both steps belong
    // inside a capture that looks for complaints about them.
    game.Start();
    QuestSystem::Instance();
}

// The unreadable text is moved out of the way before anything is stored, so that the next save
// cannot destroy it.
TEST(DamagedStores, AnInboxFileThatCannotBeReadIsSetAsideAndNamed) {
    for (const std::string& text : DAMAGED_TEXTS) {
        SCOPED_TRACE(text);
        MapGame game;
        const std::filesystem::path file = game.DataFolder() / "MessengeData.json";
        const std::filesystem::path aside = game.DataFolder() / "MessengeData.json.unreadable";
        Files::Write(file, text);
        // The visit is what has the inbox read, so the file must be planted before it.
        const std::string said = Stderr([&] { game.Visit(); });
        EXPECT_THAT(said, HasSubstr(file.string() + ":"));
        EXPECT_THAT(said, HasSubstr("kept as " + aside.string()));
        EXPECT_EQ(Files::Read(aside), text);
        EXPECT_EQ(MessengerSystem::Instance().Count(), 0);

        // Pushing writes the file at once, with no save or wait in between. The copy is then read
        // again to show that this write did not touch it.
        MessengerSystem::Instance().PushMessenger({.value = "10", .id = "box"});
        EXPECT_THAT(Files::Read(file).value_or(""), HasSubstr("\"box\""));
        EXPECT_EQ(Files::Read(aside), text) << "the new inbox is written beside the copy";
    }
}

/// The inbox's own file holds its text.
std::filesystem::path PlantInbox(MapGame& game, const std::string& text) {
    // The returned path is the name that complaints give the store, and the name of the copy is
    // built on it.
    Files::Write(game.DataFolder() / "MessengeData.json", text);
    return game.DataFolder() / "MessengeData.json";
}

/// The quests' text is a preference, under a key that looks like a file's path.
std::filesystem::path PlantQuests(MapGame& game, const std::string& text) {
    // The quest itself has to exist as a resource, or the stored progress would have nothing to
    // belong to.
    game.AddResource("QuestResource", BUG_QUEST);
    const std::string key = game.DataFolder().string() + QuestStorage::PATH;
    // The store's text goes in as a string inside the preferences' JSON, so the preferences stay
    // readable however broken the text is.
    Files::Write(game.DataFolder() / "prefs.json", Json::Print(Json::Value{{key, text}}));
    return key;
}

/// A store holding a member named twice: where its text is kept, how it is read, and what its last value shows.
struct NamedTwice {
    // Shown with the test's trace, to tell the two stores apart in a failure.
    const char* store;
    std::function<std::filesystem::path(MapGame&, const std::string& text)> plant;
    std::function<void(MapGame&)> load;
    std::string text;
    // Where the complaint must place the repeated member: a path of keys from the top of the
    // store's text.
    std::string place;
    // Reads the value back through the running game rather than from the file, so it must be
    // called after a load.
    std::function<std::string()> shown;
    std::string last;
};

// The inbox repeats a field inside one record, so its place is "box.value" and the later 30 wins
// over 10. The quests repeat a whole record, so the place is the record's key, and the later count
// of 4 wins over 9 and shows as "4/10".
const std::vector<NamedTwice> NAMED_TWICE{
    {"inbox", PlantInbox, [](MapGame& game) { game.Visit(); },
     R"({"box": {"$type": "Messenger+PersistentData", "value": "10", "messengeName": "Gift", "value": "30"}})",
     "box.value", [] { return MessengerSystem::Instance().GetMessenger(0)->value; }, "30"},
    {"quests", PlantQuests, LoadQuests,
     R"({"bugs": {"$type": "Quest+PersistentData", "current": 9, "actived": true}, )"
     R"("bugs": {"$type": "Quest+PersistentData", "current": 4, "actived": true}})",
     "bugs", [] { return QuestSystem::Instance().GetQuest(0)->ProgressString(); }, "4/10"},
};

/// A store, how it is read, and how the game then stores something in it.
struct Store {
    const char* name;
    std::function<std::filesystem::path(MapGame&, const std::string& text)> plant;
    std::function<void(MapGame&)> load;
    // Asked once after the damaged text is read and once after something is stored, and the answer
    // must change.
    std::function<bool()> isEmpty;
    std::function<void()> storeSome;
};

// The inbox writes itself on a push. A quest's change has to be made, handed to the store and then
// saved, in that order, for it to be kept.
const std::vector<Store> STORES{
    {"inbox", PlantInbox, [](MapGame& game) { game.Visit(); }, [] { return MessengerSystem::Instance().Count() == 0; },
     [] { MessengerSystem::Instance().PushMessenger({.value = "10", .id = "box"}); }},
    {"quests", PlantQuests, LoadQuests, [] { return QuestStorage::Instance().Data().empty(); },
     [] {
         QuestSystem& quests = QuestSystem::Instance();
         quests.GetQuest(0)->OnChangeData(QuestEvent::CollectBug, 3);
         quests.Store(*quests.GetQuest(0));
         quests.Save();
     }},
};

/// JSON texts that are no object: a store once read them as empty, and wrote over them with the first save.
const std::vector<std::string> NOT_OBJECTS{"[]", " [] ", "null", "3", "\"x\"", "true"};

// Each of the two stores meets each of the six texts in a game of its own. All are valid JSON, so
// the parser accepts them and only the check for an object can catch them.
TEST(DamagedStores, AStoreTextThatIsNoObjectIsKeptAsideAsItWasAndNamedAndTheStoreStartsEmpty) {
    for (const Store& store : STORES) {
        for (const std::string& text : NOT_OBJECTS) {
            SCOPED_TRACE(std::string(store.name) + " " + text);
            MapGame game;
            const std::filesystem::path name = store.plant(game, text);
            const std::filesystem::path aside = name.string() + ".unreadable";
            const std::string said = Stderr([&] { store.load(game); });
            EXPECT_THAT(said, HasSubstr(name.string() + ": expected an object"));
            EXPECT_THAT(said, HasSubstr("kept as " + aside.string()));
            EXPECT_EQ(Files::Read(aside), text);
            EXPECT_TRUE(store.isEmpty());

            // What this writes to stderr is swallowed, as only the load's complaints matter here.
            Stderr(store.storeSome);
            // Gives the game a second to carry out writes it may have put off, so that the copy is
            // checked after them.
            game.Wait(1);
            EXPECT_FALSE(store.isEmpty());
            EXPECT_EQ(Files::Read(aside), text) << "the store is written anew beside the copy";
        }
    }
}

// The one kind of list that is accepted: each element is an object with "Key" and "Value", and
// stands for one member. It must load without a complaint and without a copy, unlike the empty
// list above.
TEST(DamagedStores, AnInboxWrittenAsAListOfKeyAndValuePairsIsReadAsItsRecords) {
    MapGame game;
    const std::filesystem::path name = PlantInbox(
        game,
        R"([{"Key": "box", "Value": {"$type": "Messenger+PersistentData", "value": "30", "messengeName": "Gift"}}])");
    const std::string said = Stderr([&] { game.Visit(); });
    EXPECT_THAT(said, Not(HasSubstr(name.string())));
    ASSERT_EQ(MessengerSystem::Instance().Count(), 1);
    EXPECT_EQ(MessengerSystem::Instance().GetMessenger(0)->value, "30");
    EXPECT_FALSE(Files::Read(name.string() + ".unreadable"));
}

// The text can be read, but one of the two values is lost in the reading, so the whole of it is
// kept aside as well as loaded.
TEST(DamagedStores, AMemberNamedTwiceIsADroppedValueNamedWithTheLastKeptAndTheTextCopiedAsideOnce) {
    for (const NamedTwice& store : NAMED_TWICE) {
        SCOPED_TRACE(store.store);
        MapGame game;
        const std::filesystem::path name = store.plant(game, store.text);
        const std::filesystem::path aside = name.string() + ".unreadable";
        const std::string said = Stderr([&] { store.load(game); });
        EXPECT_THAT(said, HasSubstr(name.string() + ": " + store.place + ": named twice; the last value is kept"));
        EXPECT_THAT(said, HasSubstr("kept as " + aside.string()));
        EXPECT_EQ(Files::Read(aside), store.text);
        EXPECT_EQ(store.shown(), store.last);

        // The second run must show the same value, and must not make another copy, whose name
        // would end in "2".
        game.Restart();
        Stderr([&] { store.load(game); });
        EXPECT_EQ(store.shown(), store.last);
        EXPECT_FALSE(std::filesystem::exists(aside.string() + "2"));
    }
}

// Here nothing can be read, so nothing is copied aside either. The inbox goes on in memory: the
// push below counts as one message while the folder and what is in it stay.
TEST(DamagedStores, AnInboxFileThatCannotBeOpenedIsNamedAndNeverWrittenOver) {
    MapGame game;
    const std::filesystem::path file = game.DataFolder() / "MessengeData.json";
    // A folder in its place, which root meets as anyone does.
    std::filesystem::create_directories(file / "inside");
    EXPECT_THAT(Stderr([&] { game.Visit(); }), HasSubstr(file.string() + " is not a file; play goes on"));
    Stderr([] { MessengerSystem::Instance().PushMessenger({.value = "10", .id = "box"}); });
    EXPECT_EQ(MessengerSystem::Instance().Count(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable"));
}

// The same damage as for the inbox file, but inside a preference: the copy lands in a file named
// after the key, and the preference must no longer hold the bad text.
TEST(DamagedStores, AQuestTextThatCannotBeReadIsSetAsideNamedAndTakenOut) {
    for (const std::string& text : DAMAGED_TEXTS) {
        SCOPED_TRACE(text);
        MapGame game;
        game.AddResource("QuestResource", BUG_QUEST);
        const std::string key = game.DataFolder().string() + QuestStorage::PATH;
        const std::filesystem::path aside = key + ".unreadable";
        Files::Write(game.DataFolder() / "prefs.json", Json::Print(Json::Value{{key, text}}));
        const std::string said = Stderr([&] { LoadQuests(game); });
        EXPECT_THAT(said, HasSubstr(key + ":"));
        EXPECT_THAT(said, HasSubstr("kept as " + aside.string()));
        EXPECT_EQ(Files::Read(aside), text);
        // The quest is still there, counted from nothing.
        EXPECT_EQ(QuestSystem::Instance().GetQuest(0)->ProgressString(), "0/10");
        // Compared as JSON, since the preference holds the text as a quoted string.
        EXPECT_NE(Prefs::GetAsJson(key), Json::Print(Json::Value(text)));

        // Once set aside it is not set aside again.
        game.Wait(1);
        game.Restart();
        // The second load must not mention the key at all, which shows that the bad text did not
        // come back with the restart.
        EXPECT_THAT(Stderr([&] { LoadQuests(game); }), testing::Not(HasSubstr(key)));
        EXPECT_FALSE(std::filesystem::exists(key + ".unreadable2"));
    }
}

// The preference holds a number where a string belongs, so the copy is the number as JSON writes
// it: 17, without quotes.
TEST(DamagedStores, AQuestTextOfAnotherKindIsKeptAsItIsWritten) {
    MapGame game;
    const std::string key = game.DataFolder().string() + QuestStorage::PATH;
    Files::Write(game.DataFolder() / "prefs.json", Json::Print(Json::Value{{key, 17}}));
    EXPECT_THAT(Stderr([&] { LoadQuests(game); }), HasSubstr(key + ":"));
    EXPECT_EQ(Files::Read(key + ".unreadable"), "17");
}

// A stored -5 is read as 0, and 3 more make "3/10" and 0.3 of the way. A stored 2147483647 is the
// largest 32-bit int, so adding 12 to it directly would overflow; the quest must show "10/10" and
// a full 1.
TEST(DamagedStores, QuestProgressIsCountedFromNoneAndNeverWraps) {
    for (const auto& [stored, collected, shown] :
         std::vector<std::tuple<int, int, std::string>>{{-5, 3, "3/10"}, {2147483647, 12, "10/10"}}) {
        MapGame game;
        game.AddResource("QuestResource", BUG_QUEST);
        const std::string key = game.DataFolder().string() + QuestStorage::PATH;
        const std::string record =
            fmt::format(R"({{"bugs": {{"$type": "Quest+PersistentData", "current": {}, "actived": true}}}})", stored);
        Files::Write(game.DataFolder() / "prefs.json", Json::Print(Json::Value{{key, record}}));
        const std::string said = Stderr([&] { LoadQuests(game); });
        if (stored < 0) {
            EXPECT_THAT(said, HasSubstr(key + ": bugs: current: -5 is out of range, read as 0"));
        } else {
            // A count above the goal is no damage, and passes without a complaint.
            EXPECT_THAT(said, testing::Not(HasSubstr("current")));
        }
        const auto quest = QuestSystem::Instance().GetQuest(0);
        quest->OnChangeData(QuestEvent::CollectBug, collected);
        EXPECT_EQ(quest->ProgressString(), shown) << stored;
        EXPECT_EQ(quest->Process(), stored < 0 ? 0.3f : 1) << stored;
        // Guards the raw number too, as the text on show could hide a negative one.
        EXPECT_GE(quest->currentValue, 0);
    }
}

} // namespace
