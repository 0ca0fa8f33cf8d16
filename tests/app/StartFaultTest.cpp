/*
 * Checks that a start that cannot succeed ends with a message naming the cause, on the console and
 * on a screen of its own. One group of tests writes a damaged file in front of the shipped
 * resources, runs both built programs and compares exit code and output with the expected fault.
 * The others work in this process: they catch the `StartFault` that `LaunchGame` throws, or make
 * one, hand it to `ShowStartFault` and read the texts of the objects named "Title", "Fault" and
 * "Hint". A held `FolderLock` plays the part of a first copy of the game.
 */
#include "app/Launch.h"
#include "app/StartFiles.h"
#include "platform/core/Errors.h"
#include "platform/desktop/FontFiles.h"
#include "platform/desktop/Window.h"
#include "platform/draw/Text.h"
#include "platform/draw/TextLayout.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "support/DamagedFiles.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

// One case of the table: `file` is a path relative to the resource folder, `text` replaces its
// whole content, and `fault` is a part of the message that both programs must print.
struct Damage {
    const char* file;
    std::string text;
    const char* fault;
};

/// The header of a page of 64 by 64 texels, followed by a single row of them.
std::string CutPage() {
    // Bytes 12 and 14 hold the width and the height. At 4 bytes for a texel, 64 by 64 needs 16384
    // bytes after the header, and just 256 follow, so the size is believable but the data runs
    // out.
    std::string page(18, '\0');
    page[2] = 2;
    page[12] = page[14] = 64;
    page[16] = 32;
    page[17] = 0x28;
    return page + std::string(64 * 4, '\x7f');
}

/// A whole page whose header says that it is 1 by 1 texel.
std::string TinyPage() { return CutPage().substr(0, 12) + std::string("\1\0\1\0", 4) + CutPage().substr(16, 6); }

/// The shipped index of the sprites with its first sprite changed.
std::string SpriteIndexWith(const std::function<void(nlohmann::json& sprite)>& change) {
    // The change is made to a copy in memory. The expected faults name the first sprite and the
    // number of pages, so they have to follow the shipped index when its first entry or its page
    // count changes.
    nlohmann::json index = ShippedJson("sprites");
    change(index["sprites"][0]);
    return index.dump();
}

/// Files that the game cannot start without, damaged as a cut download or a careless edit leaves them.
const std::vector<Damage> DAMAGES{
    {"app_settings.json", R"({"identifier": "games.toffeetrail", "vers)", "app_settings.json: parse error"},
    {"app_settings.json", R"({"identifier": "games.toffeetrail", "version": 5})",
     "app_settings.json: version: expected a text"},
    {"app_settings.json", R"({"identifier": "games.toffeetrail", "version": ""})", "app_settings.json: version:"},
    {"app_settings.json", "[]", "app_settings.json: expected an object"},
    {"sprites.json", "{", "sprites.json: parse error"},
    {"sprites.json", R"({"pages": [], "sprites": []})", "sprites.json: pages: expected a list that is not empty"},
    {"sprites.json", R"({"pages": [{"file": "Atlases/none.tga"}], "sprites": [{"name": "a"}]})",
     "sprites.json: pages: Atlases/none.tga is missing"},
    {"sprites.json", R"({"pages": [7], "sprites": [{"name": "a"}]})", "sprites.json: pages[0]: expected an object"},
    {"sprites.json", R"({"pages": [{"width": 4}], "sprites": [{"name": "a"}]})",
     "sprites.json: pages: expected an object with a file name"},
    {"sprites.json", SpriteIndexWith([](nlohmann::json& sprite) { sprite["page"] = 999; }),
     "sprites.json: sprites: BossQuestIcon/Bear: page 999 is none of the 24 pages"},
    {"sprites.json", SpriteIndexWith([](nlohmann::json& sprite) { sprite["page"] = -1; }),
     "sprites.json: sprites: BossQuestIcon/Bear: page -1 is none of the 24 pages"},
    {"sprites.json", SpriteIndexWith([](nlohmann::json& sprite) {
         // Becomes a JSON list of two numbers, which gets past the check for a list and fails at
         // the count; the text "wide" further down fails at the check for a list.
         sprite["border"] = {1, 2};
     }),
     "sprites.json: sprites: BossQuestIcon/Bear: border: expected four numbers"},
    {"sprites.json", SpriteIndexWith([](nlohmann::json& sprite) { sprite = nlohmann::json::object(); }),
     "sprites.json: sprites[0]: expected a name"},
    {"sprites.json", SpriteIndexWith([](nlohmann::json& sprite) { sprite["border"] = "wide"; }),
     "sprites.json: sprites[0].border: expected a list"},
    {"Atlases/pieces-0.tga", "not a picture", "Atlases/pieces-0.tga: it is missing or no picture"},
    {"Atlases/pieces-0.tga", CutPage(), "Atlases/pieces-0.tga: it is cut short"},
    {"Atlases/pieces-0.tga", TinyPage(), "Atlases/pieces-0.tga: its header says 1x1, and sprites.json says "},
    {"Fonts/Black.otf", "not a font", "cannot open Fonts/Black.otf"},
};

/// Runs a built program as a user would, with the damaged file in front of the shipped resources.
struct Start {
    // The exit code of the program, or that of `timeout` if it had to stop the program.
    int status = 0;
    std::string output, errors;
};

// The shell enters the test's folder first, so `mine`, `data` and the two capture files are all
// relative to it. Both display variables are removed, so that no run depends on the desktop of
// whoever starts the tests. The program gets the line "state" on its standard input, and a run
// that hangs is ended after 60 seconds with code 124, which cannot pass for the expected 1.
Start RunProgram(const std::filesystem::path& folder, const std::string& program, const std::string& environment) {
    const int status =
        std::system(fmt::format("cd '{}' && printf 'state\\n' | env -u DISPLAY -u WAYLAND_DISPLAY {} timeout 60 '{}' "
                                "--resources mine --data-dir data >output 2>errors",
                                folder.string(), environment, (Folders::OfProgram() / program).string())
                        .c_str());
    // `std::system` returns a wait status, from which the exit code has to be extracted.
    return {WEXITSTATUS(status), Files::Read(folder / "output").value(), Files::Read(folder / "errors").value()};
}

TEST(StartFault, EndsTheStartOfBothProgramsWithTheFileAndTheFault) {
    for (const Damage& damage : DAMAGES) {
        // A new folder for each case, so that the damage of one cannot hide or cause the fault of
        // the next.
        const TemporaryFolder folder;
        Files::Write(folder.Path() / "mine" / damage.file, damage.text);
        // With the display variables gone, the game needs a video driver that works without a
        // screen; the other program is run without one.
        const Start game = RunProgram(folder.Path(), "toffee-trail", "SDL_VIDEODRIVER=offscreen");
        EXPECT_EQ(game.status, 1) << damage.text;
        EXPECT_THAT(game.errors, HasSubstr(std::string("toffee-trail: cannot start: ") + damage.fault)) << damage.text;
        const Start playtest = RunProgram(folder.Path(), "playtest", "");
        EXPECT_EQ(playtest.status, 1) << damage.text;
        EXPECT_THAT(playtest.errors, HasSubstr(std::string("playtest: cannot start: ") + damage.fault)) << damage.text;
        // This program has to report the fault on its standard output as well as among its errors.
        EXPECT_THAT(playtest.output, HasSubstr(damage.fault)) << damage.text;
    }
}

/// Looks at the screen once the window has been up a while, and closes it.
class Onlooker : public Component {
public:
    int litPixels = 0;

    Routine Look(const VirtualDisplay* display) {
        // Unscaled, so the wait does not depend on the game's time scale.
        co_await UnscaledSeconds(0.5f);
        litPixels = display->LitPixels(OnDisplay({0, 0}));
        App::Quit();
    }
};

TEST(StartFault, TheWindowShowsTheFileAndTheFaultInsteadOfABlackScreen) {
    const VirtualDisplay display;
    const TemporaryFolder profile;
    const TemporaryFolder resources;
    Files::Write(resources.Path() / "app_settings.json", R"({"identifier": "games.toffeetrail", "version": 5})");
    const LaunchOptions options{
        .dataFolder = profile.Path(), .extraResources = resources.Path(), .windowSize = {270, 480}};
    Window window("Toffee Trail", options.windowSize);
    // Shared by the failed launch and the fault screen after it, so both draw with the same fonts.
    const auto fonts = std::make_shared<FontFiles>();
    std::optional<StartFault> fault;
    try {
        LaunchGame(options, {.fonts = fonts});
    } catch (const StartFault& error) {
        // Copied out of the handler, because the caught exception ends with it and the screen is
        // built afterwards.
        fault.emplace(error);
    }
    // Stops the test here if the launch succeeded, as the lines below dereference the fault.
    ASSERT_TRUE(fault);
    ASSERT_EQ(fault->fault, "app_settings.json: version: expected a text");

    const auto engine = ShowStartFault(options, fonts, *fault);
    EXPECT_EQ(Object::Find("Fault")->Get<Text>()->text, fault->fault);
    const Ref<Onlooker> onlooker = Object::Create("Onlooker")->Add<Onlooker>();
    onlooker->Start(onlooker->Look(&display));
    window.Run(*engine);
    // A window that stayed black would leave the count at 0.
    EXPECT_GT(onlooker->litPixels, 0);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST(StartFault, AFaultThatQuotesAWholeFileIsShownByItsHead) {
    const TemporaryFolder profile;
    // The fault is 100,030 characters long. The screen must keep its beginning, which names the
    // file and the key, and end in three dots, within 303 bytes in all.
    const auto engine =
        ShowStartFault({.dataFolder = profile.Path()}, nullptr,
                       StartFault("app_settings.json: version: \"" + std::string(100'000, 'x') + "\"", true));
    const std::string shown = Object::Find("Fault")->Get<Text>()->text;
    EXPECT_THAT(shown, testing::StartsWith("app_settings.json: version: \"xxx"));
    EXPECT_THAT(shown, testing::EndsWith("..."));
    EXPECT_LE(shown.size(), 303U);
}

} // namespace

namespace {

TEST(StartFault, ASecondCopyIsToldInTheWindowWhichFolderIsInUse) {
    const TemporaryFolder profile;
    // Held until the end of the test, so the folder is still in use while the launch is tried and
    // while the fault screen is up.
    const FolderLock firstCopy(profile.Path());
    std::optional<StartFault> fault;
    try {
        LaunchGame({.dataFolder = profile.Path()}, {});
    } catch (const StartFault& error) {
        fault.emplace(error);
    }
    ASSERT_TRUE(fault);
    // Gets the same locked folder as the failed launch, yet must leave it alone: the last check
    // wants the data folder to be a different one.
    const auto engine = ShowStartFault({.dataFolder = profile.Path()}, nullptr, *fault);
    EXPECT_EQ(Object::Find("Title")->Get<Text>()->text, "Toffee Trail is already running");
    EXPECT_THAT(Object::Find("Fault")->Get<Text>()->text, HasSubstr(profile.Path().string()));
    EXPECT_NE(App::DataFolder(), profile.Path()) << "the screen keeps nothing in the folder of the other copy";
}

// A path too long for a line loses its middle, so that the words around it keep their size.
TEST(StartFault, ASecondCopysScreenKeepsItsSizeForALongFolderPath) {
    const TemporaryFolder profile;
    std::filesystem::path folder = profile.Path();
    // Each name has 34 characters, so with the slashes six levels add 210 to the path of the
    // temporary folder.
    for (int depth = 0; depth < 6; ++depth) folder /= "a-folder-with-a-rather-long-name-" + std::to_string(depth);
    std::filesystem::create_directories(folder);
    const FolderLock firstCopy(folder);
    std::optional<StartFault> fault;
    try {
        LaunchGame({.dataFolder = folder}, {});
    } catch (const StartFault& error) {
        fault.emplace(error);
    }
    ASSERT_TRUE(fault);
    // Real fonts are passed here because the texts are measured below. The long path comes from
    // the fault, not from the folder given in these options.
    const auto engine = ShowStartFault({.dataFolder = profile.Path()}, std::make_shared<FontFiles>(), *fault);
    for (const char* name : {"Fault", "Hint"}) {
        const Ref<Text> text = Object::Find(name)->Get<Text>();
        // Lays the text out again in the rectangle of its own object. A size below that of the
        // style would mean that the text had to shrink to fit.
        const TextLayout layout(text->text, text->style, text->object->LocalRect(), *App::GetFonts());
        EXPECT_EQ(layout.size, text->style.size) << text->text;
    }
    const std::string shown = Object::Find("Fault")->Get<Text>()->text;
    // The slash shows that the path keeps its beginning, and "name-5." that it keeps its last
    // folder; the dots stand for what was taken out between them.
    EXPECT_THAT(shown, testing::StartsWith("Another copy of the game keeps its progress in /"));
    EXPECT_THAT(shown, HasSubstr("..."));
    EXPECT_THAT(shown, testing::EndsWith("name-5."));
}

} // namespace
