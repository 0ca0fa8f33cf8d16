/*
 * Checks where user data goes for given environment variables, and how the folder lock behaves
 * when it is contended, finds something odd at its name, is killed half way or lacks the rights to
 * write. `Setting` changes the environment for a scope, and a `FolderLock` holds for the life of
 * its object, so the order in which scopes end matters throughout. `OddLock` entries are planted
 * at the lock's name or at its spare names, and their types are compared afterwards. Races and
 * kills put their own rename in place through `LockRace::RenamingAs`, while kills and questions of
 * rights run in a forked child.
 */
#include "platform/storage/Folders.h"
#include "platform/storage/Files.h"
#include "platform/storage/LockRace.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

namespace {

/// Sets an environment variable, or clears it for none, until the end of the scope.
class Setting {
public:
    Setting(const char* variableName, std::optional<std::string> value) : name(variableName) {
        // The old value is copied before the new one is set, since `setenv` may invalidate the
        // text that `getenv` points to.
        if (const char* old = std::getenv(name)) before = old;
        Put(value);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    // Settings of one variable have to end in the reverse of their order, as nested scopes do, for
    // the first value to come back.
    ~Setting() { Put(before); }

private:
    void Put(const std::optional<std::string>& value) const {
        // No value and an empty one differ: "" leaves the variable set but empty, which the first
        // test below uses as a case of its own.
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    // Only the pointer is kept, so the name has to outlive the object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

TEST(Folders, UserDataLiesInTheHomeFolderOfTheUserDatabaseWhenHomeIsNotSetOrNotAFolder) {
    const std::filesystem::path home = getpwuid(getuid())->pw_dir;
    // This is cleared first because it wins over HOME, as the last check shows; a value from the
    // caller's environment would hide every other case.
    const Setting noData("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& given : {std::optional<std::string>(), {""}, {"relative"}}) {
        const Setting setting("HOME", given);
        EXPECT_EQ(Folders::UserData("toffee-trail"), home / ".local/share/toffee-trail") << given.value_or("unset");
    }
    const Setting elsewhere("HOME", "/elsewhere");
    EXPECT_EQ(Folders::UserData("toffee-trail"), "/elsewhere/.local/share/toffee-trail");
    const Setting chosen("XDG_DATA_HOME", "/chosen");
    // The chosen folder is used as it is, without the ".local/share" that is added below a home
    // folder.
    EXPECT_EQ(Folders::UserData("toffee-trail"), "/chosen/toffee-trail");
}

TEST(FolderLock, IsHeldByOneAtATimeAndLetGoWithItsHolder) {
    const TemporaryFolder folder;
    // Neither of the two folders exists yet, so the lock has to make them before it can be held.
    const auto data = folder.Path() / "new" / "data";
    {
        const FolderLock first(data);
        EXPECT_FALSE(first.InUse());
        EXPECT_FALSE(first.Fault());
        // The second lock is made in the same process and must still be refused: the lock belongs
        // to its object, not to the process.
        const FolderLock second(data);
        EXPECT_TRUE(second.InUse());
        EXPECT_FALSE(second.Fault());
    }
    EXPECT_FALSE(FolderLock(data).InUse());
}

TEST(FolderLock, AFolderThatCannotBeWrittenIsNotInUseAndSaysWhy) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "file", "");
    // A file stands where the folder should be. "In use" and "fault" are separate answers, and
    // this must be the second, or a user would be told of another copy that does not exist.
    const FolderLock lock(folder.Path() / "file");
    EXPECT_FALSE(lock.InUse());
    ASSERT_TRUE(lock.Fault());
    EXPECT_THAT(lock.Fault()->what(), testing::HasSubstr((folder.Path() / "file").string()));
}

namespace fs = std::filesystem;

/// Something other than a file at the lock's name, as a damaged disk, another program or a hostile one leaves it.
struct OddLock {
    const char* what;
    std::function<void(const fs::path& lock, const fs::path& outside)> make;
    fs::file_type type;
};

// `outside` is never created by these entries, so the link points at nothing. Opening a lock file
// through it would create the target, which the tests look for at the end.
const std::vector<OddLock> ODD_LOCKS{
    {"folder", [](const fs::path& lock, const fs::path&) { Files::Write(lock / "inside", "kept"); },
     fs::file_type::directory},
    {"link to a name outside", [](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside, lock); },
     fs::file_type::symlink},
    {"pipe", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
     fs::file_type::fifo},
};

TEST(FolderLock, WhateverLiesAtItsNameIsMovedAsideAndASecondCopyIsStillKeptOff) {
    for (const OddLock& odd : ODD_LOCKS) {
        SCOPED_TRACE(odd.what);
        const TemporaryFolder folder;
        const fs::path data = folder.Path() / "data";
        const fs::path outside = folder.Path() / "outside";
        fs::create_directories(data);
        odd.make(data / "lock", outside);

        const FolderLock first(data);
        EXPECT_FALSE(first.Fault());
        EXPECT_FALSE(first.InUse());
        // The first lock is still held, so this shows that it sits on the new file at the name and
        // not on the thing moved aside.
        EXPECT_TRUE(FolderLock(data).InUse());
        EXPECT_EQ(fs::symlink_status(data / "lock").type(), fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(data / "lock.unreadable").type(), odd.type);
        // Taking `symlink_status` first means that even a dangling link at this name would count
        // as existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "nothing is made outside";
    }
}

TEST(FolderLock, CopiesStartedTogetherOnSomethingOtherThanAFileLetOneHoldItWhetherOrNotTheDiskCanSwapNames) {
    // Each copy moves what it found aside; without the folder's lock, the second one may move the first one's new
    // lock file instead, and both write.
    constexpr int RACES = 60;
    const struct {
        const char* disk;
        FolderLock::Rename rename;
    } disks[]{
        {"that swaps", nullptr},
        {"that cannot swap (EINVAL)", LockRace::CannotSwap<EINVAL>},
        {"that cannot swap these two (EXDEV)", LockRace::CannotSwap<EXDEV>},
    };
    for (const auto& [disk, rename] : disks) {
        // Stays in force for every race on this kind of disk and ends with the loop's body.
        const LockRace::RenamingAs renaming(rename);
        for (const LockRace::Odd odd : {LockRace::Odd::Folder, LockRace::Odd::Pipe}) {
            for (const int copies : {2, 3}) {
                SCOPED_TRACE(testing::Message()
                             << "a disk " << disk << ", a " << (odd == LockRace::Odd::Pipe ? "pipe" : "folder")
                             << " at the lock, " << copies << " copies");
                int wrong = 0;
                // Three wrong races are enough to show the failure, so the rest are skipped to
                // keep the output short.
                for (int race = 0; race < RACES && wrong < 3; ++race) {
                    const TemporaryFolder folder;
                    LockRace::Plant(folder.Path() / "lock", odd);
                    const LockRace::Outcome outcome = LockRace::Race(folder.Path(), copies);
                    // With 3 copies, one has to hold the lock and two have to find it in use. A
                    // barred copy makes that sum fall short, so it counts as wrong too.
                    const bool right = outcome.held == 1 && outcome.inUse == copies - 1;
                    EXPECT_TRUE(right) << "race " << race << ": " << outcome.held << " held it, " << outcome.inUse
                                       << " found it in use, " << outcome.barred << " were barred";
                    wrong += !right;
                }
            }
        }
    }
}

/// What a copy killed on its way leaves under a spare name of the lock's, planted as it would be.
const std::vector<OddLock> LEFT_ON_THE_WAY{
    {"lock.123-abcdef0123456789.tmp",
     [](const fs::path& left, const fs::path&) { Files::Write(left / "inside", "kept"); }, fs::file_type::directory},
    {"lock.77-0.tmp", [](const fs::path& left, const fs::path& outside) { fs::create_symlink(outside, left); },
     fs::file_type::symlink},
    {"lock.9-3a.tmp", [](const fs::path& left, const fs::path&) { ASSERT_EQ(mkfifo(left.c_str(), 0600), 0); },
     fs::file_type::fifo},
};

TEST(FolderLock, ItsHolderMovesAsideAndNamesWhatACopyKilledOnTheWayLeftUnderASpareName) {
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path outside = folder.Path() / "outside";
    fs::create_directories(data);
    // In this list `what` is the entry's file name itself and not only a label.
    for (const OddLock& left : LEFT_ON_THE_WAY) left.make(data / left.what, outside);
    // The usual name for things moved aside is already taken and must not be overwritten, so the
    // three leftovers have to go to the numbers 2, 3 and 4.
    Files::Write(data / "lock.unreadable", "kept before");
    Files::Write(data / "lock.5-ab.tmp", "a spare lock file, which the removal of leftovers clears");

    testing::internal::CaptureStderr();
    const FolderLock lock(data);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(lock.InUse());
    ASSERT_FALSE(lock.Fault());
    // Which leftover gets which number is left open. The three types differ, so finding each type
    // in the set shows that each entry was moved.
    std::set<fs::file_type> movedAside;
    for (const char* aside : {"lock.unreadable2", "lock.unreadable3", "lock.unreadable4"}) {
        movedAside.insert(fs::symlink_status(data / aside).type());
    }
    for (const OddLock& left : LEFT_ON_THE_WAY) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / left.what))) << left.what;
        EXPECT_THAT(said, testing::HasSubstr((data / left.what).string())) << left.what;
        EXPECT_TRUE(movedAside.contains(left.type)) << left.what;
    }
    EXPECT_EQ(Files::Read(data / "lock.unreadable"), "kept before");
    // A plain file under a spare name is not moved aside by the lock; it is left for the other
    // clearing named in its text.
    EXPECT_EQ(fs::symlink_status(data / "lock.5-ab.tmp").type(), fs::file_type::regular);
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "nothing is made outside";
}

/// Which call of the lock's renames kills the copy, and whether the call was done first.
int dyingAtCall = 0;
// These are globals because the rename hook is a plain function and can capture nothing. They have
// to be set before the fork, which gives the child its copy.
bool doneBeforeDying = false;
bool swapping = true;

int DiesOnTheWay(int folder, const char* from, const char* to, unsigned flags) {
    // Counts down to the fatal call: from 2, the first call leaves 1 and goes on, the second
    // reaches 0 and dies. Starting from 0, the count turns negative and no call is fatal.
    const bool dies = --dyingAtCall == 0;
    if (dies && !doneBeforeDying) _exit(0);
    // A refused swap still counts as a call. So in the step without swapping, call 1 is the swap
    // that fails and call 2 is the first move after it.
    const int done = !swapping && (flags & RENAME_EXCHANGE) ? LockRace::CannotSwap<EINVAL>(folder, from, to, flags)
                                                            : renameat2(folder, from, folder, to, flags);
    // `_exit` runs no destructors, so the folder stays just as a killed copy would leave it.
    if (dies) _exit(0);
    return done;
}

TEST(FolderLock, AKillAtAnyStepOfMovingAFolderOffItsNameLeavesNothingThatTheNextCopyDoesNotFinish) {
    const struct {
        const char* step;
        bool swaps;
        int call;
        bool done;
    } steps[]{
        {"before the swap", true, 1, false},
        {"just after the swap", true, 1, true},
        {"just after moving it aside", true, 2, true},
        {"where it cannot swap, just after moving it aside", false, 2, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        const TemporaryFolder folder;
        const fs::path& data = folder.Path();
        Files::Write(data / "lock" / "inside", "kept");
        const LockRace::RenamingAs renaming(DiesOnTheWay);
        dyingAtCall = step.call;
        doneBeforeDying = step.done;
        swapping = step.swaps;
        if (const pid_t killed = fork(); killed == 0) {
            const FolderLock lock(data);
            // Reached only if the constructor returned, which means that the fatal call never
            // came; the status of 1 then fails the assertion in the parent.
            _exit(1);
        } else {
            int status = 0;
            waitpid(killed, &status, 0);
            ASSERT_EQ(status, 0) << "the copy was to die on its way";
        }
        // The hook is still in place for the next lock, so its count must be set to a value that
        // never kills the test itself. `swapping` stays as it was, so the next copy meets the same
        // kind of disk.
        dyingAtCall = 0;

        // The capture only keeps the expected notices out of the test's output.
        testing::internal::CaptureStderr();
        const FolderLock next(data);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(next.InUse());
        EXPECT_FALSE(next.Fault());
        EXPECT_EQ(fs::symlink_status(data / "lock").type(), fs::file_type::regular);
        // The folder's content has to survive, wherever the kill fell: before the swap, between
        // the two renames or after both.
        EXPECT_EQ(Files::Read(data / "lock.unreadable" / "inside"), "kept");
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("lock.") && name.ends_with(".tmp")) {
                // A plain spare file may remain, but the folder itself must not be left under a
                // spare name.
                EXPECT_EQ(entry.symlink_status().type(), fs::file_type::regular) << name << " is left";
            }
        }
    }
}

/// Runs `deed` in a child process as a user who may not write what root has made, as a player meets a file of
/// another account; root can write anything. The child's exit status.
int AsAnotherUser(const std::function<int()>& deed) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        // The group has to change first, since the right to change it is lost with root's user id.
        // When not started as root the child keeps its user, to whom the permissions already
        // apply.
        if (getuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(100);
        // Leaving through `_exit` keeps the child from running the remaining tests or removing the
        // parent's temporary folder.
        _exit(deed());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 100 and 101 lie outside the small values that the deeds return, so a failed change of user
    // or a crash cannot pass for a result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(FolderLock, AFileThatCannotBeWrittenIsLockedThroughReading) {
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    Files::Write(data / "lock", "");
    // The other user needs the right to pass through the outer folder, or would fail before
    // reaching the lock.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(data / "lock", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const FolderLock first(data);
    ASSERT_FALSE(first.InUse());
    enum { IN_USE, HELD, FAULT };
    const auto second = [&data] {
        const FolderLock lock(data);
        return lock.InUse() ? IN_USE : lock.Fault() ? FAULT : HELD;
    };
    // The child can open the lock file for reading only, and still has to notice that the parent
    // holds it.
    EXPECT_EQ(AsAnotherUser(second), IN_USE);
}

TEST(FolderLock, ThatCannotBeTakenKeepsEveryWriteOfThisProcessOutOfTheFolder) {
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data / "services");
    Files::Write(data / "prefs.json", "{}");
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // This folder is open to everyone, so the system itself would allow the append below. Only a
    // bar set by the failed lock can stop it.
    fs::permissions(data / "services", fs::perms::all);
    fs::permissions(data,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    enum { BARRED, HELD, WRITTEN };
    const auto copy = [&data] {
        const FolderLock lock(data);
        if (!lock.Fault() || lock.Fault()->Why() != Files::Cause::NotAllowed) return HELD;
        // The folder below is open to all, and yet nothing is written there.
        try {
            // The lock object is still alive here, and its fault has to reach a write that never
            // mentions it.
            Files::Append(data / "services/analytics.jsonl", "{}\n");
            return WRITTEN;
        } catch (const Files::Refused& refused) {
            // The cause alone would not do, as an ordinary refusal by the system can have the same
            // one; the text shows that it came from the lock.
            const bool byTheLock = std::string(refused.what()).find("cannot be taken") != std::string::npos;
            return byTheLock && refused.Why() == Files::Cause::NotAllowed ? BARRED : WRITTEN;
        }
    };
    EXPECT_EQ(AsAnotherUser(copy), BARRED);
    EXPECT_FALSE(fs::exists(data / "services/analytics.jsonl"));
    // Without the right to write, the owner could not delete what the folder holds, and the
    // temporary folder could not be cleared away.
    fs::permissions(data, fs::perms::owner_all);
}

} // namespace
