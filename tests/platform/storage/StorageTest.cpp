/*
 * Runs the saved preferences, the file helpers and the resource lookup against real folders,
 * planting damaged, oversized or non-file entries and checking both what is reported and what is
 * left on disk. Preference tests mostly build a TestEngine and call Restart, whose callback
 * changes the folder before the next game loads it; values are then read through the static Prefs
 * calls. Work that could hang, be killed or change a process limit runs in a forked child, which
 * answers by its exit status or by closing a pipe.
 */
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

/// Gives the writing thread ample time.
bool ReachesDisk(const TestEngine& game, const std::string& key) {
    // 4000 looks with 5 ms of sleep after each wait at least 20 seconds of real time before giving
    // up. A file that is not there yet reads as empty text and just leads to another look.
    for (int look = 0; look < 4000; ++look) {
        if (Files::Read(game.DataFolder() / "prefs.json").value_or("").find(key) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(Prefs, KeepTheirValuesAndKindsAcrossGames) {
    TestEngine game;
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("text", "ä \"q\"\n");
    // Without the restart the getters could answer from memory; after it the values must have come
    // back from disk.
    game.Restart();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2.5f);
    EXPECT_EQ(Prefs::GetString("text"), "ä \"q\"\n");
    // A value of another kind counts as missing: "float" holds 2.5 and "text" a string, so both
    // calls return the 9 they were given.
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_EQ(Prefs::GetInt("text", 9), 9);
    EXPECT_FALSE(Prefs::HasKey("absent"));
}

TEST(Prefs, ReachTheDiskOnTime) {
    TestEngine game;
    Prefs::SetFloat("lazy", 1.5f);
    // A lone float may wait: no file exists after 29 seconds of game time, and one must come after
    // 30.1. The waits are game time but the writing takes real time, hence the polling in
    // ReachesDisk.
    game.Wait(29);
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "prefs.json"));
    game.Wait(1.1f);
    EXPECT_TRUE(ReachesDisk(game, "lazy"));

    // An int is due sooner than a float: one second is enough.
    Prefs::SetInt("prompt", 1);
    game.Wait(1);
    EXPECT_TRUE(ReachesDisk(game, "prompt"));

    Prefs::SetFloat("asked", 1);
    Prefs::Save();
    game.Frames();
    EXPECT_TRUE(ReachesDisk(game, "asked"));

    Prefs::SetFloat("paused", 1);
    game->SetPaused(true);
    // Read once and not polled, so the write must be complete by the time SetPaused returns.
    EXPECT_THAT(Files::Read(game.DataFolder() / "prefs.json").value_or(""), HasSubstr("paused"));
}

TEST(Prefs, AnUnreadableFileIsMovedAsideAndReported) {
    // No text at all, an object cut short, an array where an object belongs, and a number beyond
    // the 2147483647 an int holds. Each condemns the whole file, so even the well-formed key "a"
    // is absent afterwards.
    for (const char* text : {"", "{\"a\": 1", "[1]", "{\"a\": 99999999999}"}) {
        TestEngine game;
        testing::internal::CaptureStderr();
        game.Restart([&] { Files::Write(game.DataFolder() / "prefs.json", text); });
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("prefs.json"));
        EXPECT_EQ(Files::Read(game.DataFolder() / "prefs.json.unreadable"), text);
        EXPECT_FALSE(Prefs::HasKey("a"));
    }
}

TEST(Prefs, AnUnwritableFolderIsMentionedOnceAndPlayGoesOn) {
    // /dev/null is not a folder, so nothing can be created beneath it, not even by root.
    TestEngine game([](EngineSetup& setup) { setup.dataFolder = "/dev/null/data"; });
    testing::internal::CaptureStderr();
    for (int coins = 1; coins <= 3; ++coins) {
        Prefs::SetInt("coins", coins);
        Prefs::Flush();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("Cannot save"));
    // Three flushes fail, yet only one line is printed.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

/// Something other than a readable file in the place of one, as a damaged disk, another program or a hostile one
/// leaves it: how it is made there, and what the game must say of it.
struct Planted {
    // Names the case in failure messages, and serves as the file name in the Files test.
    const char* what;
    std::function<void(const fs::path&)> make;
    // The words expected right after the file's path and a space.
    const char* fault;
    Files::Cause cause = Files::Cause::InTheWay;
};

/// Each is met by root as by anyone (permissions are no fault for root, who runs these tests here).
const std::vector<Planted> UNOPENABLE{
    {"pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "is not a file"},
    {"device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "is not a file"},
    {"folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }, "is not a file"},
    {"link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
     "cannot be opened: Too many levels of symbolic links"},
    {"socket",
     [](const fs::path& file) {
         // The braces zero the rest of the address, and the copy stops one short of the array's
         // end, so the path stays terminated.
         sockaddr_un address{.sun_family = AF_UNIX};
         file.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
         const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
         // Closing the listener leaves the socket's name on disk, and that name is what the tests
         // need.
         close(listener);
     },
     "cannot be opened: No such device or address", Files::Cause::Other},
};

// Only one capture of stderr can be open at a time, so the deed must not start one itself or call
// this again.
std::string Stderr(const std::function<void()>& deed) {
    testing::internal::CaptureStderr();
    deed();
    return testing::internal::GetCapturedStderr();
}

// Looks at a link itself and not at its target, so the link to a device and the link to itself
// both report as links.
fs::file_type TypeOf(const fs::path& file) { return fs::symlink_status(file).type(); }

TEST(Prefs, AFileThatCannotBeOpenedIsNamedAndNeverWrittenOver) {
    for (const Planted& planted : UNOPENABLE) {
        SCOPED_TRACE(planted.what);
        TestEngine game;
        const fs::path file = game.DataFolder() / "prefs.json";
        const std::string said = Stderr([&] {
            game.Restart([&] {
                fs::create_directories(game.DataFolder());
                // Clears whatever the previous game saved under this name, since a pipe, link or
                // socket cannot be made over an existing entry.
                fs::remove(file);
                planted.make(file);
            });
        });
        EXPECT_THAT(said, HasSubstr(file.string() + " " + planted.fault));
        // Noted before the flush and compared after it: a save that replaced the planted entry
        // would turn its type into a regular file.
        const fs::file_type type = TypeOf(file);
        Prefs::SetInt("coins", 3);
        Prefs::Flush();
        EXPECT_EQ(Prefs::GetInt("coins"), 3) << "play goes on";
        EXPECT_EQ(TypeOf(file), type);
        // Unlike a file with bad contents, an entry that cannot be opened stays where it is, so
        // later saves keep failing and SaveFault keeps the reason.
        EXPECT_FALSE(fs::exists(fs::symlink_status(game.DataFolder() / "prefs.json.unreadable")));
        ASSERT_TRUE(Prefs::SaveFault());
        EXPECT_THAT(Prefs::SaveFault()->what(), HasSubstr(file.string() + " " + planted.fault));
        EXPECT_EQ(Prefs::SaveFault()->Why(), planted.cause);
    }
}

TEST(Prefs, AFileLargerThanAnyTheGameWritesIsMovedAsideUnread) {
    TestEngine game;
    const fs::path file = game.DataFolder() / "prefs.json";
    const std::string said = Stderr([&] {
        game.Restart([&] {
            Files::Write(file, "");
            // Growing an empty file sets its size to one byte past the limit without writing that
            // many bytes.
            fs::resize_file(file, Files::LARGEST_OWN + 1);
        });
    });
    EXPECT_THAT(said, HasSubstr(file.string() + " is larger than"));
    EXPECT_EQ(fs::file_size(game.DataFolder() / "prefs.json.unreadable"), Files::LARGEST_OWN + 1);
    // Moving the file aside frees its name, so saving is not barred here.
    EXPECT_FALSE(Prefs::SaveFault());
}

TEST(Prefs, AWholeNumberWrittenAsAFloatReadsAsOneAndEachDroppedValueHasTheFileCopiedAsideOnce) {
    // "level" and "stars" are whole despite the decimal point. "huge" is whole too, but 3000000000
    // exceeds an int, so it is reported like 2.5; "low" is an int that only the range refuses.
    const std::string text = R"({"level": 12.0, "stars": 3.0, "time": 7, "half": 2.5, "huge": 3e9, "low": -5})";
    TestEngine game;
    const fs::path aside = game.DataFolder() / "prefs.json.unreadable";
    const auto restart = [&] {
        return Stderr([&] { game.Restart([&] { Files::Write(game.DataFolder() / "prefs.json", text); }); });
    };
    // Loading alone reports nothing here: these values are faulted only when GetIntWithin asks for
    // them.
    EXPECT_EQ(restart(), "");
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    EXPECT_EQ(Prefs::GetFloat("time"), 7);
    const std::string said = Stderr([] {
        EXPECT_EQ(Prefs::GetIntWithin("stars", 0, 3), 3);
        EXPECT_EQ(Prefs::GetIntWithin("half", 0, 9, 1), 1);
        EXPECT_EQ(Prefs::GetIntWithin("huge", 0, 9, 1), 1);
        EXPECT_EQ(Prefs::GetIntWithin("low", 0, 9), 0);
    });
    for (const char* key : {"half: holds no whole number", "huge: holds no whole number", "low: -5 is out of range"})
        EXPECT_THAT(said, HasSubstr(key));
    EXPECT_THAT(said, Not(HasSubstr("stars")));
    EXPECT_THAT(said, HasSubstr("kept as " + aside.string()));
    // The copy holds the bytes as they were found, with the dropped values still in it.
    EXPECT_EQ(Files::Read(aside), text);

    // The same file met again is not copied again.
    restart();
    // The restart wrote the same text again, so the copy already aside serves and is named in the
    // message, and no second one appears.
    EXPECT_THAT(Stderr([] { Prefs::GetIntWithin("low", 0, 9); }), HasSubstr("kept as " + aside.string()));
    EXPECT_FALSE(fs::exists(game.DataFolder() / "prefs.json.unreadable2"));
}

TEST(Prefs, AMemberNamedTwiceIsADroppedValueAndHasTheFileCopiedAsideAndNamed) {
    const std::string text = R"({"next_level": 30, "coins": 7, "next_level": 5})";
    TestEngine game;
    const fs::path aside = game.DataFolder() / "prefs.json.unreadable";
    const std::string said =
        Stderr([&] { game.Restart([&] { Files::Write(game.DataFolder() / "prefs.json", text); }); });
    // Found while loading, before any value is asked for, unlike a value out of range.
    EXPECT_THAT(said, HasSubstr("prefs.json: next_level: named twice"));
    EXPECT_THAT(said, HasSubstr("kept as " + aside.string()));
    EXPECT_EQ(Files::Read(aside), text);
    // The later of the two members wins: 5 and not 30.
    EXPECT_EQ(Prefs::GetInt("next_level"), 5);
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

// Gives the message of what the deed threw, or an empty string when it threw nothing. Only
// std::exception and its descendants are caught.
std::string Thrown(const std::function<void()>& deed) {
    try {
        deed();
    } catch (const std::exception& fault) {
        return fault.what();
    }
    return "";
}

TEST(Files, ReadAndRemoveOnlyRegularFilesAndReadEachWithinTheBoundOfItsKind) {
    const TemporaryFolder folder;
    for (const Planted& planted : UNOPENABLE) {
        const fs::path file = folder.Path() / planted.what;
        planted.make(file);
        // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a
        // plain open and read would hang here instead of throwing.
        EXPECT_THROW(Files::Read(file), Files::Refused) << planted.what;
        EXPECT_THROW(Files::OpenFile::Open(file), Files::Refused) << planted.what;
        EXPECT_THROW(Files::Remove(file), Files::Refused) << planted.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << planted.what;
    }
    const fs::path text = folder.Path() / "text.json";
    Files::Write(text, "");
    fs::resize_file(text, Files::LARGEST_OUTSIDE + 1);
    // The same size passes without a kind and is refused as Kind::Outside, so the bound depends on
    // the kind the caller names.
    EXPECT_EQ(Files::Read(text).value_or("").size(), Files::LARGEST_OUTSIDE + 1);
    EXPECT_THAT(Thrown([&] { Files::Read(text, Files::Kind::Outside); }), HasSubstr("text.json is larger than"));
    fs::create_symlink(text, folder.Path() / "link.json");
    // The link's target is also too large, yet the message speaks of the link.
    EXPECT_THAT(Thrown([&] { Files::Read(folder.Path() / "link.json", Files::Kind::Outside); }),
                HasSubstr("is a link"));
    Files::Remove(text);
    EXPECT_FALSE(fs::exists(text));
}

TEST(Files, AnOpenFileIsReadPieceByPieceWithinTheBoundOfTheGamesOwn) {
    const TemporaryFolder folder;
    const fs::path page = folder.Path() / "page.tga";
    Files::Write(page, "0123456789");
    std::optional<Files::OpenFile> opened = Files::OpenFile::Open(page);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Size(), 10U);
    std::string piece(4, ' ');
    std::string read;
    // Ten bytes through a buffer of four come at best as 4, 4 and 2, and then 0 ends the loop.
    // Only the first count characters belong to the latest piece; the rest are left from the one
    // before.
    for (size_t count = 0; (count = opened->ReadSome(piece)) > 0;) read += piece.substr(0, count);
    EXPECT_EQ(read, "0123456789");
    // A missing file gives an empty optional, not an exception.
    EXPECT_FALSE(Files::OpenFile::Open(folder.Path() / "none.tga"));
    fs::resize_file(page, Files::LARGEST_OWN + 1);
    EXPECT_THAT(Thrown([&] { Files::OpenFile::Open(page); }), HasSubstr("page.tga is larger than the 64 MB"));
}

TEST(Files, AWriteNeverGoesThroughALinkPlantedBesideTheFile) {
    const TemporaryFolder folder;
    const fs::path victim = folder.Path() / "profile";
    const fs::path file = folder.Path() / "prefs.json";
    Files::Write(victim, "victim");
    // A writer that opened this name and followed the link would put "new" into the victim.
    fs::create_symlink(victim, file.string() + ".tmp");
    Files::Write(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(Files::Read(victim), "victim");
}

TEST(Files, KeepingAsideEndsWhenTheFolderCannotTellWhichNamesAreFree) {
    const TemporaryFolder folder;
    const Files::OwnFolder own(folder.Path());
    // Its names aside are too long for the disk, so no look at them can say whether they are free.
    const fs::path file = folder.Path() / std::string(250, 'x');
    const pid_t child = fork();
    if (child == 0) {
        // An endless search is ended by the alarm's signal after five seconds; the child then has
        // not exited normally, which WIFEXITED shows to the parent.
        alarm(5);
        const bool kept = Files::KeepAside(file, "bytes") || Files::MoveAside(file);
        // _exit skips destructors and exit handlers, which are the parent's to run.
        _exit(kept ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "it searched for a free name for good";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THROW(Files::NameAside(file), Files::Refused);
}

TEST(Files, TwoWritersOfOneFileLeaveTheOneOrTheOtherWhole) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.json";
    const std::string longer(100'000, 'a');
    const std::string shorter(10, 'b');
    // Written before the threads start, so that the reader never finds the file missing and counts
    // the empty text as mixed.
    Files::Write(file, shorter);
    std::atomic<int> failures = 0;
    std::atomic<int> running = 2;
    const auto write = [&](const std::string& bytes) {
        for (int round = 0; round < 300; ++round) {
            if (!Thrown([&] { Files::Write(file, bytes); }).empty()) ++failures;
        }
        // Comes after the last write, so the reader keeps looking for as long as either thread may
        // be writing.
        --running;
    };
    std::thread first(write, longer);
    std::thread second(write, shorter);
    int mixed = 0;
    while (running > 0) {
        const std::string read = Files::Read(file).value_or("");
        if (read != longer && read != shorter) ++mixed;
    }
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mixed, 0);
    // Counted after both joins, since a write under way may have a temporary file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1) << "no temporary left";
}

TEST(Files, AWritePastTheFileSizeLimitFailsAsAnyOtherAndTheProgramGoesOn) {
    const TemporaryFolder folder;
    // The limit holds for a whole process, so it is lowered in a child. A write past it also
    // raises SIGXFSZ, which ends a process by default; the child must live on to see an ordinary
    // error.
    const pid_t writer = fork();
    if (writer == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string fault = Thrown([&] { Files::Write(folder.Path() / "prefs.json", std::string(5000, 'x')); });
        const bool left = std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()) > 0;
        // Zero only if the 5000 bytes failed against the limit of 1000 with the expected message
        // and left the folder empty.
        _exit(fault.find("File too large") != std::string::npos && !left ? 0 : 1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

constexpr int KEY_COUNT = 500;

// Gives every key the number of the round, so a file mixing two rounds would show as unequal
// values. Closing the pipe after the first flush tells the parent that a save exists; the loop
// ends only when the process is killed.
[[noreturn]] void SaveForever(const EngineSetup& setup, int savedOnce) {
    const Engine engine(setup);
    for (int round = 1;; ++round) {
        for (int key = 0; key < KEY_COUNT; ++key) Prefs::SetInt(std::to_string(key), round);
        Prefs::Flush();
        if (round == 1) close(savedOnce);
    }
}

TEST(Prefs, AKillWhileSavingLeavesTheOldOrTheNewWhole) {
    const TemporaryFolder folder;
    const EngineSetup setup{.dataFolder = folder.Path()};
    // A fixed seed gives the same sequence of delays on each run.
    RandomSource moments(1);
    for (int kills = 0; kills < 40; ++kills) {
        std::array<int, 2> savedOnce{};
        ASSERT_EQ(pipe(savedOnce.data()), 0);
        const pid_t saver = fork();
        if (saver == 0) SaveForever(setup, savedOnce[1]);
        // The parent must drop its own writing end, or the read below would wait for good: the end
        // of a pipe shows only once every writer has closed it.
        close(savedOnce[1]);
        char nothing = 0;
        EXPECT_EQ(read(savedOnce[0], &nothing, 1), 0);
        close(savedOnce[0]);
        // Up to 20 ms, so that the kills land at varied points of the saving.
        usleep(moments.Range(0, 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const Engine engine(setup);
        // Rounds start at 1, so a zero would mean that no save was loaded.
        ASSERT_GT(Prefs::GetInt("0"), 0);
        for (int key = 1; key < KEY_COUNT; ++key) ASSERT_EQ(Prefs::GetInt(std::to_string(key)), Prefs::GetInt("0"));
    }
}

TEST(Resources, AreListedInNumberOrderAndNeverFoundOutsideTheirFolders) {
    const TestEngine game;
    for (const char* path : {"Steps/10", "Steps/2", "Steps/1", "../secret"}) game.AddResource(path, "{}");
    // Ordered as text, "Steps/10" would come before "Steps/2".
    EXPECT_THAT(Resources::List("Steps"), testing::ElementsAre("Steps/1", "Steps/2", "Steps/10"));
    // Was added above, so it is refused for leading out of the folder and not for being absent.
    EXPECT_FALSE(Resources::Exists("../secret"));
    EXPECT_THROW(Resources::LoadText("Steps/3"), std::runtime_error);
}

} // namespace
