/*
 * Checks what a launch does with its data folder: how it holds the lock, which temporary files it
 * removes, and how play goes on when nothing can be saved. Most tests plant files in a
 * `TemporaryFolder`, launch with stderr captured, and then inspect the folder and
 * `Prefs::SaveFault()`. Two outcomes are kept apart throughout: a lock that another copy holds
 * stops the launch with `StartFault`, while a lock that cannot be made lets the game run with
 * saving barred. Removal of leftovers depends on holding the lock, so a launch that is refused
 * must leave them all in place.
 */
#include "app/Launch.h"
#include "app/StartFiles.h"
#include "meta/inbox/Messenger.h"
#include "platform/core/Errors.h"
#include "platform/services/Services.h"
#include "platform/services/local/Worker.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/LockRace.h"
#include "platform/storage/Prefs.h"
#include "scenes/controls/ImageSaver.h"
#include "scenes/hud/SaveFaultBanner.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

TEST(DataFolder, TheLockIsHeldUntilTheLastJobOfAWorkerIsDone) {
    const TemporaryFolder profile;
    auto engine = LaunchGame({.dataFolder = profile.Path()}, {});
    // Atomic because the job sets it on another thread. The job holds a reference to it, so it has
    // to outlive the engine.
    std::atomic<bool> lockedOut = false;
    // The job lasts until quitting has begun, as a rename of messages or an append of events may.
    App::GetServices().RunAside(
        [&lockedOut, folder = profile.Path()] {
            // The time limit keeps the test from hanging if closing is never signalled. The job
            // then ends early, and the check of the lock decides the result.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!Worker::Closing() && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // This is the last act of the job, after quitting has begun. A game that let go of the
            // lock before waiting for its worker would be seen here as a folder not in use.
            lockedOut = FolderLock(folder).InUse();
        },
        {});
    // Destroying the engine is what makes `Worker::Closing` true and so ends the loop in the job.
    // It must also wait for the job, or the flag below would be read too soon.
    engine.reset();
    EXPECT_TRUE(lockedOut) << "a second copy could have started while the job still wrote";
    EXPECT_FALSE(FolderLock(profile.Path()).InUse());
}

/// Files of the game's, and the temporary names that killed writes of them leave, by process and by version.
const std::vector<std::string> LEFTOVERS{"prefs.json.4242-17.tmp",
                                         "prefs.json.1-00c0ffee00c0ffee.tmp",
                                         "services/analytics.jsonl.77-0.tmp",
                                         "MessengeData.json.9-3.tmp",
                                         "prefs.json.unreadable2.5-0123456789abcdef.tmp",
                                         "lock.77-00000000deadbeef.tmp",
                                         "https___example.org_box.png.4-0123456789abcdef.tmp",
                                         "captures/levels/3.png.9-0123456789abcdef.tmp"};
/// Names that are like them, but not of the game's making: the player's own, since the data folder may be any folder,
/// and one in a folder that others drop files into.
const std::vector<std::string> OTHERS{"notes.tmp",
                                      "prefs.json.tmp",
                                      "prefs.json.12-3.tmp.keep",
                                      "prefs.json.x-3.tmp",
                                      "MessengeData.json.9-3a.tmp",
                                      "notes.txt.123-abc.tmp",
                                      "budget.2024-12.tmp",
                                      "a.1-a.tmp",
                                      "notes.txt.1-0123456789abcdef.tmp",
                                      "services/messages/hello.json.5-1.tmp"};

// Each file holds its own name, so a later read proves both that the file is there and that
// nothing rewrote it.
void Plant(const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) Files::Write(folder / name, name);
}

// Plants real leftovers, names that merely resemble them, and things of other kinds under matching
// names. It then launches twice, first with the lock held elsewhere and then with it free.
TEST(DataFolder, TheCopyThatHoldsTheLockRemovesWhatKilledWritesLeftThereAndNothingElse) {
    const TemporaryFolder folder;
    const fs::path profile = folder.Path() / "profile";
    Plant(profile, LEFTOVERS);
    Plant(profile, OTHERS);
    // The same name as one of the leftovers, but a level above the data folder, where the clean-up
    // has no business.
    Plant(folder.Path(), {"prefs.json.4242-17.tmp"});
    fs::create_directories(profile / "folder.1-2.tmp");
    // Unlike the folder before it, this one has a name that would mark a file as a leftover, so
    // only its being a folder can spare it.
    fs::create_directories(profile / "prefs.json.2-0123456789abcdef.tmp");
    // The link points at the leftover planted outside, so following it would remove the wrong
    // file.
    fs::create_symlink(folder.Path() / "prefs.json.4242-17.tmp", profile / "link.1-2.tmp");
    // A file of the player's, with a name in the data folder as well: removing it there would remove the one there is.
    const std::vector<std::string> linked{"prefs.json.1-abc.tmp", "prefs.json.3-0123456789abcdef.tmp"};
    Files::Write(folder.Path() / "kept", "kept");
    // With two names for one file the link count is above one. That is what tells these from a
    // leftover, as the second name has the very form the game gives its own.
    for (const std::string& name : linked) fs::create_hard_link(folder.Path() / "kept", profile / name);
    {
        // Held only to the end of this block. The launch below needs the lock free again.
        const FolderLock otherCopy(profile);
        EXPECT_THROW(LaunchGame({.dataFolder = profile}, {}), StartFault);
        for (const std::string& name : LEFTOVERS) EXPECT_TRUE(fs::exists(profile / name)) << "kept by " << name;
    }
    testing::internal::CaptureStderr();
    const auto engine = LaunchGame({.dataFolder = profile}, {});
    // The count is checked as well as the files: with the eight names in `LEFTOVERS` the message
    // has to say 8, so a removal too many shows even if no check below covers that file.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("removed {} temporary files", LEFTOVERS.size())));
    for (const std::string& name : LEFTOVERS) EXPECT_FALSE(fs::exists(profile / name)) << name;
    for (const std::string& name : OTHERS) EXPECT_EQ(Files::Read(profile / name), name);
    EXPECT_TRUE(fs::is_directory(profile / "folder.1-2.tmp"));
    EXPECT_TRUE(fs::is_directory(profile / "prefs.json.2-0123456789abcdef.tmp"));
    for (const std::string& name : linked) EXPECT_EQ(Files::Read(profile / name), "kept") << name;
    EXPECT_TRUE(fs::is_symlink(profile / "link.1-2.tmp"));
    EXPECT_TRUE(fs::exists(folder.Path() / "prefs.json.4242-17.tmp")) << "outside the data folder";
}

TEST(DataFolder, LeftoversOfThisVeryProcessIdNeverStopAWrite) {
    // In a container every copy may have the same process id.
    const TemporaryFolder folder;
    // Takes the names from `prefs.json.<pid>-0.tmp` to `prefs.json.<pid>-299.tmp`. A writer that
    // counted up from zero and gave up after some tries would find them all in use.
    for (int made = 0; made < 300; ++made) {
        std::ofstream(folder.Path() / fmt::format("prefs.json.{}-{}.tmp", getpid(), made));
    }
    Files::Write(folder.Path() / "prefs.json", "{}");
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.json"), "{}");
}

TEST(DataFolder, ALockThatCannotBeTakenIsTheSaveFaultFromTheStart) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "file", "");
    // The parent of this path is a regular file, so neither the folder nor a lock in it can be
    // made, whatever the rights of the user running the test.
    const fs::path profile = folder.Path() / "file/profile";
    testing::internal::CaptureStderr();
    const auto engine = LaunchGame({.dataFolder = profile}, {});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("play goes on, but nothing is saved"));
    ASSERT_TRUE(Prefs::SaveFault());
    EXPECT_THAT(Prefs::SaveFault()->what(), HasSubstr((profile / "lock").string() + " cannot be taken"));
    EXPECT_EQ(Prefs::SaveFault()->Why(), Files::Cause::InTheWay);
    // The fault shown to the player and the one that bars the write of the prefs must be the same,
    // or the banner would explain something other than what stopped the save.
    EXPECT_STREQ(Files::BarredBy(profile / "prefs.json")->what(), Prefs::SaveFault()->what());
}

/// An overlay whose lower layer holds a folder at the lock's name: that folder can be neither swapped nor moved.
int OverlaidFolder(int folder, const char* from, const char* to, unsigned flags) {
    // `AT_SYMLINK_NOFOLLOW` keeps a link to a folder from counting as a folder.
    struct stat status {};
    const bool isFolder = fstatat(folder, from, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
    // A swap is refused whatever `from` is, because the folder may be on the `to` side. `EXDEV` is
    // the error the system gives for a rename that a file system cannot do in place.
    if (isFolder || (flags & RENAME_EXCHANGE)) {
        errno = EXDEV;
        return -1;
    }
    return renameat2(folder, from, folder, to, flags);
}

TEST(DataFolder, AFolderAtTheLockThatCannotBeMovedOffIsTheSaveFaultOfTheLockFile) {
    const TemporaryFolder profile;
    Files::Write(profile.Path() / "lock" / "inside", "kept");
    // Set up before the launch, since it is during the launch that the lock is taken and the
    // folder at its name would be moved.
    const LockRace::RenamingAs overlay(OverlaidFolder);
    testing::internal::CaptureStderr();
    const auto engine = LaunchGame({.dataFolder = profile.Path()}, {});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("play goes on, but nothing is saved"));
    ASSERT_TRUE(Prefs::SaveFault());
    EXPECT_EQ(Prefs::SaveFault()->Why(), Files::Cause::LockFile) << Prefs::SaveFault()->what();
    EXPECT_THAT(SaveFaultBanner::PlainReason(Prefs::SaveFault()->Why(), profile.Path()),
                HasSubstr("The lock file in " + profile.Path().string() + " cannot be used"));
    EXPECT_EQ(Files::Read(profile.Path() / "lock" / "inside"), "kept");
    // The folder at the lock's name must be the sole entry: no prefs, no services folder and no
    // `.unreadable` copy.
    for (const auto& entry : std::filesystem::directory_iterator(profile.Path())) {
        EXPECT_EQ(entry.path().filename(), "lock") << "nothing is made beside it";
    }
}

TEST(DataFolder, WhileItsWritesAreBarredNoFolderIsMadeAndNoFileRemovedThere) {
    TestGame game;
    const std::string address = "https://example.org/box.png";
    // The name under which the picture for `address` is kept: "://" becomes three underscores and
    // the later "/" one.
    const fs::path picture = game.DataFolder() / "https___example.org_box.png";
    Files::Write(picture, "kept");
    // As when the lock cannot be held, and another copy may be writing in the folder.
    const Files::WriteBar bar(game.DataFolder(), {Files::Cause::Lock, "the lock cannot be taken"});
    testing::internal::CaptureStderr();
    game.Settle();
    game.Wait(1);
    ImageSaver::DeleteImage(Messenger{.imageUrl = address});
    const std::string said = testing::internal::GetCapturedStderr();
    // Asked of the link status, so that even a link to nothing at this place would count as
    // something made.
    EXPECT_FALSE(fs::exists(fs::symlink_status(game.DataFolder() / "services/messages")));
    EXPECT_EQ(Files::Read(picture), "kept");
    // A deletion is reported in the same words as a barred write, with the path and the reason
    // given to the bar.
    EXPECT_THAT(said, HasSubstr(picture.string() + " is not written: the lock cannot be taken")) << said;
}

} // namespace
