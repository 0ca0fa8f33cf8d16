/*
 * Plays a short session with a link, a file or a pipe standing where the game keeps a folder, and
 * checks that the game neither uses it nor reaches through it. Each test records the whole
 * `outside` folder with `Everything`, runs `PlayInside` with stderr captured, and compares the
 * folder again. The obstacle must end up beside its old place under an added `.unreadable`, with a
 * real folder where it stood that holds what the session logged. The second test separates a link
 * given as the data folder, which is followed, from one inside that folder, which is not.
 */
#include "app/Launch.h"
#include "platform/Engine.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <map>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// Every name below a folder, links not followed, with its kind and, for a file, its bytes.
std::map<std::string, std::string> Everything(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // `symlink_status` describes the link itself, where `status` would describe what it points
        // to.
        const fs::file_type type = entry.symlink_status().type();
        // Only regular files are opened, since reading a pipe could wait without end for a writer.
        const std::string bytes = type == fs::file_type::regular ? Files::Read(entry.path()).value_or("") : "";
        found[fs::relative(entry.path(), folder).string()] = std::to_string(static_cast<int>(type)) + ":" + bytes;
    }
    return found;
}

size_t TimesSaid(const std::string& said, const std::string& words) {
    size_t times = 0;
    // The search moves on by one character, so overlapping finds count too: "aa" is said twice in
    // "aaa".
    for (size_t at = said.find(words); at != std::string::npos; at = said.find(words, at + 1)) ++times;
    return times;
}

/// A folder of the player's, with a game's services folder of its own, which the game must never reach.
struct Fixture {
    // Declared first, because the initializers of the two paths below use it.
    TemporaryFolder root;
    fs::path data = root.Path() / "data";
    fs::path outside = root.Path() / "outside";

    Fixture() {
        fs::create_directories(data);
        // These bear names that the game itself uses in its services folder. Through a followed
        // link, a logged event would lengthen the first and a poll for messages would take the
        // second away, and either shows in `Everything`.
        Files::Write(outside / "analytics.jsonl", "12345678");
        Files::Write(outside / "messages/elsewhere.json", R"({"title": "elsewhere"})");
    }
};

/// What stands, at the start, where the game keeps a folder.
struct InTheWay {
    const char* where;
    std::function<void(const Fixture&, const fs::path& at)> make;
    // The kind that `make` leaves at the place. The same kind must be found later under the
    // `.unreadable` name, which shows that the thing was moved and not replaced.
    fs::file_type type;
    const char* named;
};

// Makes the parent folder first, as `create_symlink` makes none and "services/messages" needs
// "services". The target need not exist.
void Link(const fs::path& target, const fs::path& at) {
    fs::create_directories(at.parent_path());
    fs::create_symlink(target, at);
}

// The second case links to nothing: a check that follows links would call the place empty.
const std::vector<InTheWay> IN_THE_WAY{
    {"services", [](const Fixture& given, const fs::path& at) { Link(given.outside, at); }, fs::file_type::symlink,
     " is a link"},
    {"services", [](const Fixture& given, const fs::path& at) { Link(given.root.Path() / "gone", at); },
     fs::file_type::symlink, " is a link"},
    {"services", [](const Fixture&, const fs::path& at) { Files::Write(at, "a file"); }, fs::file_type::regular,
     " is not a folder"},
    {"services", [](const Fixture&, const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
     fs::file_type::fifo, " is not a folder"},
    {"services/messages", [](const Fixture& given, const fs::path& at) { Link(given.outside / "messages", at); },
     fs::file_type::symlink, " is a link"},
    {"services/messages", [](const Fixture&, const fs::path& at) { Files::Write(at, "a file"); },
     fs::file_type::regular, " is not a folder"},
};

void Run(Engine& engine) {
    for (int frame = 0; frame < 30; ++frame) {
        // Background jobs are finished before each frame, so the outcome does not hang on the
        // speed of a thread.
        App::GetServices().WaitUntilIdle();
        engine.RunFrame(1.f / 60);
    }
}

/// Logs an event, schedules the notification and has a message taken from the messages folder, as a level does.
void PlayInside(const fs::path& data) {
    // The engine is local, so the game has quit by the time this returns, and the tests look at
    // files that are no longer being written.
    const auto engine = LaunchGame({.dataFolder = data}, {});
    Services& services = App::GetServices();
    services.analytics->SetCollectionEnabled(true);
    services.analytics->LogEvent("LevelStart");
    services.notifications->Schedule({.title = "Come back"});
    services.messaging->CheckDependencies([] {});
    Run(*engine);
    // Were a link still standing at this point, this write would itself land in `outside` and fail
    // the comparison.
    Files::Write(data / "services/messages/inside.json", R"({"title": "inside"})");
    services.messaging->Listen({.onMessage = [](const TextsByKey&) {}});
    services.messaging->Poll();
    Run(*engine);
}

TEST(DataFolderLinks, WhatStandsWhereTheGameKeepsAFolderIsMovedAsideAndNamedOnceAndNothingOutsideChanges) {
    for (const InTheWay& odd : IN_THE_WAY) {
        SCOPED_TRACE(std::string(odd.where) + odd.named);
        const Fixture given;
        const fs::path at = given.data / odd.where;
        odd.make(given, at);
        // Taken after the obstacle is made and before the game starts, so the session alone can
        // cause a difference.
        const auto before = Everything(given.outside);

        testing::internal::CaptureStderr();
        PlayInside(given.data);
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Everything(given.outside), before);
        EXPECT_EQ(TimesSaid(said, at.string() + odd.named), 1U) << said;
        // For example, `data/services` is now `data/services.unreadable`. The status is again that
        // of the link itself, so the link to nothing is found as well.
        EXPECT_EQ(fs::symlink_status(at.string() + ".unreadable").type(), odd.type);
        EXPECT_EQ(fs::symlink_status(at).type(), fs::file_type::directory);
        EXPECT_THAT(Files::Read(given.data / "services/analytics.jsonl").value_or(""), HasSubstr("LevelStart"));
        EXPECT_THAT(Files::Read(given.data / "services/notification.json").value_or(""), HasSubstr("Come back"));
        EXPECT_FALSE(fs::exists(given.data / "services/messages/inside.json")) << "taken";
    }
}

TEST(DataFolderLinks, ADataFolderGivenThroughALinkIsThePlayersChoiceAndALinkInItIsNot) {
    const Fixture given;
    const fs::path real = given.root.Path() / "real";
    // The real folder is moved away and a link takes its old name, so the game is handed `data`
    // but works in `real`.
    fs::rename(given.data, real);
    fs::create_symlink(real, given.data);
    fs::create_symlink(given.outside, real / "services");
    const auto before = Everything(given.outside);

    testing::internal::CaptureStderr();
    PlayInside(given.data);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Everything(given.outside), before);
    EXPECT_TRUE(fs::is_symlink(given.data));
    EXPECT_TRUE(fs::is_symlink(real / "services.unreadable"));
    EXPECT_THAT(Files::Read(real / "services/analytics.jsonl").value_or(""), HasSubstr("LevelStart"));
    EXPECT_TRUE(fs::exists(real / "prefs.json"));
    // The message names the path as the player gave it, through `data`, not the resolved one
    // through `real`.
    EXPECT_EQ(TimesSaid(said, (given.data / "services").string() + " is a link"), 1U) << said;
}

} // namespace
