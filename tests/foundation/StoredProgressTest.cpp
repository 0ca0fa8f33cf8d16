/*
 * Starts the game on damaged or extreme profiles and checks which values it reads, what it reports
 * on stderr and what it leaves on disk. DamagedProfile writes the file, starts the game and keeps
 * the messages of the start; Saying collects those of later actions. Values that do not fit their
 * type are dropped at the start and the original file is set aside, while readable numbers outside
 * their range stay stored and are limited when read. The last test checks how the highest level is
 * found, which sets the upper end of that range.
 */
#include "board/model/manager/PuzzleMatchManager.h"
#include "content/screens/MapLayout.h"
#include "foundation/GameSetting.h"
#include "platform/draw/Text.h"
#include "platform/objects/SceneLoader.h"
#include "platform/storage/Files.h"
#include "scenes/lives/LivesSystem.h"
#include "scenes/map/MapBars.h"
#include "scenes/map/StarSystem.h"
#include "support/TestGame.h"

#include <fmt/format.h>

using testing::HasSubstr;
using testing::Not;

namespace {

/// The map's own tutorial is behind the player in every profile here.
constexpr const char* SEEN_TUTORIAL = R"("CollectQuestTutorialController": 1)";

/// A game that starts on a profile written as a damaged disk left it, and what it said on stderr while it started.
struct DamagedProfile {
    // The doubled braces are fmt's escapes, so members "a": 1 become {"a": 1,
    // "CollectQuestTutorialController": 1}. The file has to be there before Start, which reads it.
    // The game member already exists when this body runs, so File() can ask it for the data
    // folder.
    explicit DamagedProfile(const std::string& members) : text(fmt::format("{{{}, {}}}", members, SEEN_TUTORIAL)) {
        Files::Write(File(), text);
        testing::internal::CaptureStderr();
        game.Start();
        said = testing::internal::GetCapturedStderr();
    }

    std::filesystem::path File() const { return game.DataFolder() / "prefs.json"; }
    std::filesystem::path Aside() const { return game.DataFolder() / "prefs.json.unreadable"; }

    /// What it says on stderr while it does something.
    std::string Saying(const std::function<void()>& deed) {
        // GoogleTest allows one capture of stderr at a time, so calls to Saying must not be
        // nested.
        testing::internal::CaptureStderr();
        deed();
        return testing::internal::GetCapturedStderr();
    }

    // The spin pop-up may or may not come up after Play, and is closed if it does so that the map
    // can be reached.
    void OpenMap() {
        game.Settle();
        game.Choose("Play");
        if (game.IsShowing("SpinPopUp")) game.Choose("Close");
    }

    std::string text;
    TestGame game;
    std::string said;
};

// Counts the places where the key is followed by a colon. The colon keeps "level_stars_1" from
// being found in "level_stars_12:", but a longer key that ends in this one would be counted too.
size_t TimesNamed(const std::string& said, const std::string& key) {
    size_t times = 0;
    for (size_t at = said.find(key + ":"); at != std::string::npos; at = said.find(key + ":", at + 1)) ++times;
    return times;
}

// One damaged file and what should become of it. The members are JSON without the outer braces,
// which DamagedProfile adds. A key belongs in kept or in dropped, not in both.
struct ProfileCase {
    const char* members;
    std::map<std::string, int> kept;
    /// By key, the damaged value as the file has it.
    std::map<std::string, std::string> dropped;
};

TEST(StoredProfile, AValueThatDoesNotReadIsDroppedAndNamedAndEveryOtherIsKept) {
    const std::vector<ProfileCase> cases{
        {R"("next_level": 12, "num_coins": 99999999999, "level_stars_3": 2)",
         {{"next_level", 12}, {"level_stars_3", 2}},
         {{"num_coins", "99999999999"}}},
        {R"("next_level": [3], "num_lives": 4, "level_score_2": 900, "UNLOCK_Shovel": 1)",
         {{"num_lives", 4}, {"level_score_2", 900}, {"UNLOCK_Shovel", 1}},
         {{"next_level", "[3]"}}},
        {R"("level_stars_1": true, "MaxPlayedLevel": null, "next_level": {"at": 7}, "level_score_1": 1e300,
            "num_boosters_0": -99999999999, "sound_enabled": 0, "level_stars_2": 3)",
         {{"sound_enabled", 0}, {"level_stars_2", 3}},
         {{"level_stars_1", "true"},
          {"MaxPlayedLevel", "null"},
          {"next_level", R"({"at":7})"},
          {"level_score_1", "1e300"},
          {"num_boosters_0", "-99999999999"}}},
    };
    for (const ProfileCase& damaged : cases) {
        DamagedProfile profile(damaged.members);
        SCOPED_TRACE(profile.text);
        for (const auto& [key, value] : damaged.kept) {
            EXPECT_EQ(Prefs::GetInt(key), value) << key;
            // Searches for the bare key, without a colon, so a kept key must not turn up in the
            // messages in any form.
            EXPECT_THAT(profile.said, Not(HasSubstr(key))) << "only what is dropped is named";
        }
        for (const auto& [key, value] : damaged.dropped) {
            EXPECT_EQ(TimesNamed(profile.said, key), 1) << key << " in " << profile.said;
            // Whatever is now read for the key, it must not be the damaged text itself.
            EXPECT_NE(Prefs::GetAsJson(key), value) << key;
        }
        EXPECT_THAT(profile.said, HasSubstr("kept as " + profile.Aside().string()));
        // The copy set aside must equal the damaged file to the byte, so nothing of the player's
        // is lost by the dropping.
        EXPECT_EQ(Files::Read(profile.Aside()), profile.text);
        // The cases that drop next_level have no entry in kept, and at() would throw for them.
        if (damaged.kept.contains("next_level")) EXPECT_EQ(GameSetting::NextLevel(), damaged.kept.at("next_level"));

        // The file is written again without what was dropped, so the next start has nothing to say.
        profile.game.Wait(1);
        const std::string restarted = profile.Saying([&] { profile.game.Restart(); });
        EXPECT_EQ(restarted, "");
        for (const auto& [key, value] : damaged.kept) EXPECT_EQ(Prefs::GetInt(key), value) << key;
        // A second copy set aside would mean that the restart found the file damaged again.
        EXPECT_FALSE(std::filesystem::exists(profile.game.DataFolder() / "prefs.json.unreadable2"));
    }
}

TEST(StoredProfile, CountersAreReadWithinWhatTheGameHasAndEachDamagedOneIsNamedOnce) {
    // All of these are well-formed and have the right type, so they pass the check at the start
    // and are caught by range or by meaning when the game uses them.
    DamagedProfile profile(R"("next_level": 2147483647, "MaxPlayedLevel": -7, "level_score_4": -100,
        "level_stars_1": 7, "level_stars_2": -4, "level_stars_3": 2, "num_lives": -3, "next_life_time": "soon")");
    // A value may be reported at the start or when it is first used, so both outputs are joined
    // before the counting.
    const std::string said = profile.said + profile.Saying([&] {
        profile.OpenMap();
        EXPECT_EQ(SceneLoader::ActiveName(), "LevelScene");
        // The stars are limited for each level before they are added: 7 counts as 3, -4 as 0 and 2
        // as 2, which makes 5.
        EXPECT_EQ(Object::FindAll<BuyStarBar>().at(0)->numStarsText->text, "5");
        EXPECT_EQ(GameSetting::LastLevel(), MapLayout::LEVEL_COUNT);
        // The next level may be one past the last, which stands for a player who has finished them
        // all.
        EXPECT_EQ(GameSetting::NextLevel(), MapLayout::LEVEL_COUNT + 1);
        EXPECT_EQ(GameSetting::MaxPlayedLevel(), 0);
        EXPECT_EQ(HighScoreManager::GetScore(4), 0);
        EXPECT_EQ(StarSystem::StarsOfLevel(1), 3);
        EXPECT_EQ(StarSystem::StarsOfLevel(2), 0);
        EXPECT_EQ(LivesSystem::Lives(), 0);
        // The wait for a life starts afresh in place of the moment that cannot be read.
        EXPECT_THAT(Prefs::GetString("next_life_time"), testing::MatchesRegex("[0-9]+"));
        // More lives than the most, as a lowered most leaves them, are kept.
        Prefs::SetInt("num_lives", 99);
        EXPECT_EQ(LivesSystem::Lives(), 99);
        EXPECT_TRUE(LivesSystem::IsFull());
    });
    // The values are read several times on the way to the map and by the checks above, yet each
    // may be reported just once.
    for (const char* key : {"next_level", "MaxPlayedLevel", "level_score_4", "level_stars_1", "level_stars_2",
                            "num_lives", "next_life_time"}) {
        EXPECT_EQ(TimesNamed(said, key), 1) << key << " in " << said;
    }
    // With 200 levels the upper end is 200 + 1 = 201.
    EXPECT_THAT(said, HasSubstr("next_level: 2147483647 is out of range, read as 201"));
    EXPECT_EQ(TimesNamed(said, "level_stars_3"), 0);
    EXPECT_EQ(Prefs::GetInt("next_level"), 2147483647) << "a value is only read within its range, not rewritten";
}

TEST(StoredProfile, ALevelCounterBelowTheFirstLevelReadsAsIt) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    for (const int stored : {0, -5, -2147483647 - 1}) {
        DamagedProfile profile(fmt::format(R"("next_level": {}, "level_stars_1": 3)", stored));
        const std::string said = profile.said + profile.Saying([&] {
            profile.OpenMap();
            EXPECT_EQ(GameSetting::NextLevel(), 1) << stored;
            // Level 1 has 3 stars stored, but they do not count while level 1 is still the next to
            // be played.
            EXPECT_EQ(Object::FindAll<BuyStarBar>().at(0)->numStarsText->text, "0") << stored;
        });
        // Zero is read as 1 without a message, whereas negative numbers are reported.
        EXPECT_EQ(TimesNamed(said, "next_level"), stored == 0 ? 0 : 1) << said;
        EXPECT_THAT(profile.game.Controls(), testing::Contains("Level1"));
    }
}

TEST(StoredProfile, TheLastLevelIsTheHighestInAnyResourceFolder) {
    TestGame game;
    game.Set("next_level", 2147483647);
    // Writes a small level under the given number. It is used before and after the start, so the
    // highest level must be found anew when a file is added.
    const auto addLevel = [&game](int id) {
        Level level = SketchLevel({"R G B", "G B R"});
        level.id = id;
        game.AddLevel(level);
    };
    addLevel(3);
    game.Start();
    EXPECT_EQ(GameSetting::LastLevel(), MapLayout::LEVEL_COUNT) << "a folder of a few levels hides none of the others";
    addLevel(250);
    EXPECT_EQ(GameSetting::LastLevel(), 250);
    // The stored number is far too high and follows the new limit: 250 + 1 = 251.
    EXPECT_EQ(GameSetting::NextLevel(), 251);
    Prefs::SetInt("next_level", 240);
    EXPECT_EQ(GameSetting::NextLevel(), 240) << "within the levels, though no level comes right before it";
}

} // namespace
