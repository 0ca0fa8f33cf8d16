// Whatever the sources and the data name in a text must exist, even where no test ever plays it.

#include "board/model/level/Goals.h"
#include "platform/animation/AnimationFile.h"
#include "platform/audio/Audio.h"
#include "platform/objects/Template.h"
#include "platform/storage/Resources.h"
#include "support/TestGame.h"

#include <fstream>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The tests read the sources themselves, so the project folder has to be present where the program
// runs.
const fs::path PROJECT = Folders::OfProgram() / WAY_TO_SOURCES;

/// The first group of every match of `pattern` in a file, or in all the files below a folder, of the project.
Names Find(const fs::path& place, const std::string& pattern) {
    const std::regex expression(pattern);
    Names found;
    const auto scan = [&](const fs::path& file) {
        std::ifstream in(file);
        // The text is read line by line, so a name is found only if the whole pattern fits on one
        // line.
        for (std::string line; std::getline(in, line);) {
            // Lines with a hash at the start are skipped because an include also holds a quoted
            // path, which is no name of any content.
            if (line.find('"') == std::string::npos || line.starts_with('#')) continue;
            // Cuts off a comment at the end of the line. Without one, `find` returns `npos` and
            // the whole line stays.
            line = line.substr(0, line.find("// "));
            // The 1 picks the first group of each match, and the set drops repeated names.
            found.insert(std::sregex_token_iterator(line.begin(), line.end(), expression, 1), {});
        }
    };
    if (!fs::is_directory(PROJECT / place)) {
        scan(PROJECT / place);
    } else {
        for (const auto& entry : fs::recursive_directory_iterator(PROJECT / place)) {
            // Files directly in a folder called Levels are left out.
            if (entry.is_regular_file() && entry.path().parent_path().filename() != "Levels") scan(entry.path());
        }
    }
    // A pattern that no longer matches anything would let the tests pass without checking a single
    // name, so an empty result is a failure.
    EXPECT_FALSE(found.empty()) << "nothing in " << place << " matches " << pattern;
    return found;
}

/// A whole text that starts with one of the folders; one that is only the start of a name is left out.
std::string PathIn(const std::string& folders) { return "\"((?:" + folders + R"re()/[\w/]*\w)"(?! \+))re"; }

Names SoundNames() { return Find("src/foundation/sound/SoundName.h", R"re(= "(\w+)")re"); }

class ContentNames : public testing::Test {
protected:
    ContentNames() { game.Wait(1); }

    TestGame game;
};

TEST_F(ContentNames, EverySpriteExists) {
    std::string folders = "Game|Teddy|BossQuestIcon";
    for (const auto& entry : fs::directory_iterator(PROJECT / "assets/art")) {
        // The folder names are joined into one alternation for the pattern, so a new art folder is
        // covered without a change here.
        if (entry.is_directory()) folders += "|" + entry.path().filename().string();
    }
    for (const char* place : {"src", "resources"}) {
        for (const std::string& name : Find(place, PathIn(folders))) EXPECT_TRUE(Sprite::Exists(name)) << name;
    }
}

TEST_F(ContentNames, EveryRigAnimatorAndPopupExists) {
    for (const std::string& path : Find("src", PathIn("Rigs|Animators"))) EXPECT_TRUE(Resources::Exists(path)) << path;
    // Popups are looked up among the templates, whereas rigs and animators are resource files.
    for (const std::string& path : Find("src", PathIn("Popups"))) EXPECT_TRUE(Template::Find(path)) << path;
}

// An animator ignores a trigger that it does not know, so a misspelt one would never show as an error.
TEST_F(ContentNames, EveryTriggerIsKnownToAnAnimator) {
    Names known;
    for (const std::string& path : Resources::List("Animators")) {
        const auto file = AnimationFile::Load(path);
        // Clip names are accepted along with the declared triggers, so a trigger may simply name
        // the clip to play.
        for (const auto& [name, clip] : file->clips) known.insert(name);
        for (const auto& [name, clip] : file->triggers) known.insert(name);
    }
    // `SetTrigger("Land")` yields Land. Arguments before the text are allowed as long as they
    // contain no quotes or parentheses; a trigger passed in a variable is not seen.
    EXPECT_THAT(Find("src", R"re(Trigger\([^"()]*"(\w+)"\))re"), testing::IsSubsetOf(known));
}

// Counts from the first kind to the last, both included, so the values of the enum between them
// must have no holes. `field` says which member of the goal receives the kind.
template <class Goal, class Kind> void ExpectPictures(Kind Goal::*field, Kind first, Kind last) {
    for (int kind = static_cast<int>(first); kind <= static_cast<int>(last); ++kind) {
        Goal goal;
        goal.*field = static_cast<Kind>(kind);
        EXPECT_TRUE(goal.GetCollectItemSprite()) << goal.ToString();
    }
}

// Goals with a kind are tried over a range of it, and the others once with their default values. A
// kind added after the end of a range is not covered until the range is extended.
TEST_F(ContentNames, EveryGoalHasAPicture) {
    ExpectPictures(&CollectCandyGoal::candyType, CandyColor::Blue, CandyColor::BossItem_Beaver);
    ExpectPictures(&CollectMonekeyCandyGoal::candyType, CandyColor::Blue, CandyColor::Yellow);
    ExpectPictures(&CollectElementGoal::elementType, ElementType::Biscuit3, ElementType::TeddyX1);
    ExpectPictures(&CollectSpecialBlockGoal::specialBlockType, SpecialBlockType::Bug, SpecialBlockType::BeeHouse);
    ExpectPictures(&CollectCollectableGoal::collectableType, CollectableType::Cherry, CollectableType::Star);
    ExpectPictures(&CollectSpecialCandy01Goal::collectableType, ComonSpecialCandyType::Striped,
                   ComonSpecialCandyType::Boom);
    ExpectPictures(&MatchSpecialCandyGoal::collectableType, MatchSpecialCandyGoalType::StripedXStriped,
                   MatchSpecialCandyGoalType::BoomXBoom);
    EXPECT_TRUE(CollectAllBiscuitGoal().GetCollectItemSprite());
    EXPECT_TRUE(CollectAllIceGoal().GetCollectItemSprite());
    EXPECT_TRUE(CollectAllTeddiesGoal().GetCollectItemSprite());
    EXPECT_TRUE(DestroyAllChocolateGoal().GetCollectItemSprite());
    EXPECT_TRUE(CollectSnailGoal().GetCollectItemSprite());
}

TEST_F(ContentNames, TheSoundNamesAndTheClipsAreTheSame) {
    Names clips;
    for (const AudioClip& clip : AudioClip::LoadAll("Sounds/Game")) {
        clips.insert(clip.name);
        EXPECT_GT(clip.length, 0) << clip.name;
        EXPECT_TRUE(Resources::FindFile(clip.file)) << clip.name;
    }
    // The sets must be equal, so this catches a clip that no constant names as well as a constant
    // without a clip.
    EXPECT_EQ(clips, SoundNames());
}

TEST_F(ContentNames, FourLongTunesArePlayed) {
    const Names tunes = Find("src", PathIn("Music"));
    // The names come from a sorted set, so the list has to be in alphabetical order.
    EXPECT_THAT(tunes, testing::ElementsAre("Music/Boss", "Music/Home", "Music/Level", "Music/Map"));
    for (const std::string& path : tunes) EXPECT_GE(AudioClip::Load(path).length, 30) << path;
}

} // namespace
