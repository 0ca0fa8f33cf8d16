#include "platform/storage/Folders.h"

#include "platform/core/Log.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

/// Why the lock cannot be taken: the system's fault, and its cause, which is the lock file's own when the file that
/// lies there is what cannot serve.
struct LockFailure {
    Files::Cause cause;
    std::error_code code;
};

namespace {

constexpr size_t LARGEST_USER_ENTRY = 1 << 20;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// A service or a cleaned environment may leave HOME out, and the user database still knows the way.
fs::path HomeOfUser() {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int failure = 0;
    while ((failure = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < LARGEST_USER_ENTRY) {
        buffer.resize(buffer.size() * 2);
    }
    fs::path home = found && found->pw_dir ? found->pw_dir : "";
    if (!home.is_absolute()) {
        throw std::runtime_error("cannot tell where the data folder belongs: HOME is not set, and the user database "
                                 "names no home folder" +
                                 (failure ? std::string(" (") + std::strerror(failure) + ")" : std::string()));
    }
    return home;
}

constexpr const char* LOCK = "lock";
/// What lies at the lock's name may be replaced by another copy while this one takes it, so it is looked at again,
/// this many times at most.
constexpr int LOCK_TRIES = 8;
constexpr int LOCK_FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
/// A repair of the lock's name takes a few system calls, so a copy that keeps the folder locked for longer than this
/// is stopped or stuck, and is waited for no more.
constexpr auto LONGEST_REPAIR = std::chrono::seconds(2);
/// The names that a copy gives what it moves off the lock's name on its way aside, and the file it puts there.
const std::regex SPARE_NAME(R"(lock\.[0-9]+-[0-9a-f]+\.tmp)");

int SystemRename(int folder, const char* from, const char* to, unsigned flags) {
    return renameat2(folder, from, folder, to, flags);
}
FolderLock::Rename renameInFolder = SystemRename;

/// The folder being locked: every name in it is reached from its descriptor, and its path is only told.
struct Place {
    int at;
    fs::path path;
};

[[noreturn]] void Fail() {
    const Files::Cause cause = Files::CauseOf(errno);
    throw LockFailure{cause == Files::Cause::Other ? Files::Cause::Lock : cause, {errno, std::generic_category()}};
}

/// What lies at the lock's name cannot be opened, locked or moved off it, whatever the system's fault.
[[noreturn]] void FailOnTheFile() { throw LockFailure{Files::Cause::LockFile, {errno, std::generic_category()}}; }

enum class Outcome { Held, InUse, Again };

/// What lies at the name, link or not; none when nothing does.
std::optional<struct stat> StatusAt(int folder, const char* name = LOCK) {
    struct stat status {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) return status;
    if (errno != ENOENT) Fail();
    return {};
}

/// A descriptor that can only read holds a lock as well, for a user who may not write the file, or a file that no one
/// may change.
int OpenFile(int folder) {
    const int opened = openat(folder, LOCK, O_RDWR | LOCK_FLAGS);
    if (opened >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return opened;
    return openat(folder, LOCK, O_RDONLY | LOCK_FLAGS);
}

int MakeFile(int folder, const char* name = LOCK) {
    return openat(folder, name, O_RDWR | O_CREAT | O_EXCL | LOCK_FLAGS, 0644);
}

/// The lock is held only while the name still leads to the file locked: another copy may have put a file of its own
/// there meanwhile.
Outcome Lock(int folder, Descriptor& opened, Descriptor& held) {
    if (flock(opened.number, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return Outcome::InUse;
        FailOnTheFile();
    }
    struct stat locked {};
    if (fstat(opened.number, &locked) != 0) Fail();
    const auto named = StatusAt(folder);
    if (!named || named->st_dev != locked.st_dev || named->st_ino != locked.st_ino) return Outcome::Again;
    held = std::move(opened);
    return Outcome::Held;
}

/// `descriptor` is what was found at the name, or made there; -1 when that failed, with the fault in `errno`, which is
/// the folder's when the file was to be made, and the file's own when it was there.
Outcome TakeOpened(int folder, int descriptor, bool made, Descriptor& held) {
    // Gone, made or replaced by a link since it was looked at.
    if (descriptor < 0 && (errno == ENOENT || errno == EEXIST || errno == ELOOP)) return Outcome::Again;
    if (descriptor < 0 && made) Fail();
    if (descriptor < 0) FailOnTheFile();
    Descriptor opened(descriptor);
    struct stat status {};
    if (fstat(opened.number, &status) != 0) Fail();
    if (!S_ISREG(status.st_mode)) return Outcome::Again;
    return Lock(folder, opened, held);
}

/// A name of the kind that a killed copy's leftovers have, so that one left here is cleared as they are.
std::string SpareName() {
    std::random_device random;
    return fmt::format("{}.{}-{:08x}{:08x}.tmp", LOCK, getpid(), random(), random());
}

/// The first of lock.unreadable, lock.unreadable2 and on that nothing lies at.
std::string FreeAsideName(int folder) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable{}", LOCK, number > 1 ? std::to_string(number) : "");
        if (!StatusAt(folder, name.c_str())) return name;
    }
}

/// Moves what lies at `name` aside within the folder, and tells where it went.
void MoveAside(const Place& folder, const char* name) {
    const std::string aside = FreeAsideName(folder.at);
    if (renameInFolder(folder.at, name, aside.c_str(), 0) != 0) FailOnTheFile();
    Log::Notice(fmt::format("{} was no lock file, and is kept as {}", (folder.path / name).string(),
                            (folder.path / aside).string()));
}

/// The errors of a file system that cannot swap two names at all, or not these two, as an overlay whose lower layer
/// holds one of them.
bool CannotSwap(int error) { return error == EINVAL || error == ENOSYS || error == EXDEV || error == EOPNOTSUPP; }

/// Puts a new file, locked already, in the place of what is no file in one step, and then moves what was there aside.
/// Should that have been a file after all, of a copy that did not lock the folder first, it goes back. Where the names
/// cannot be swapped, what is there is moved aside alone and a file made in its place, which is as sound while the
/// folder is locked.
Outcome Replace(const Place& folder, Descriptor& held) {
    const std::string spare = SpareName();
    Descriptor made(MakeFile(folder.at, spare.c_str()));
    if (made.number < 0 || flock(made.number, LOCK_EX | LOCK_NB) != 0) Fail();
    if (renameInFolder(folder.at, spare.c_str(), LOCK, RENAME_EXCHANGE) != 0) {
        const int fault = errno;
        unlinkat(folder.at, spare.c_str(), 0);
        errno = fault;
        if (fault == ENOENT) return Outcome::Again;
        if (!CannotSwap(fault)) FailOnTheFile();
        MoveAside(folder, LOCK);
        return TakeOpened(folder.at, MakeFile(folder.at), true, held);
    }
    const auto was = StatusAt(folder.at, spare.c_str());
    if (was && S_ISREG(was->st_mode)) {
        if (renameInFolder(folder.at, spare.c_str(), LOCK, RENAME_EXCHANGE) != 0) FailOnTheFile();
        unlinkat(folder.at, spare.c_str(), 0);
        return Outcome::Again;
    }
    if (was) MoveAside(folder, spare.c_str());
    return Lock(folder.at, made, held);
}

/// The folder itself, locked, so that one copy at a time repairs what lies at the lock's name: without it, a copy
/// that moves what it found there aside may move another copy's new lock file instead. Throws when the folder cannot
/// be locked, or another copy keeps it locked for longer than a repair takes.
Descriptor HoldFolder(int folder) {
    Descriptor opened(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.number < 0) Fail();
    const auto giveUp = std::chrono::steady_clock::now() + LONGEST_REPAIR;
    while (flock(opened.number, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > giveUp) Fail();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return opened;
}

/// What is no file at the lock's name is looked at again under the folder's lock, since another copy may have put a
/// file there meanwhile, and then replaced.
Outcome Repair(const Place& folder, Descriptor& held) {
    const Descriptor repairing = HoldFolder(folder.at);
    const auto status = StatusAt(folder.at);
    if (!status || S_ISREG(status->st_mode)) return Outcome::Again;
    return Replace(folder, held);
}

Outcome TryToHold(const Place& folder, Descriptor& held) {
    const auto status = StatusAt(folder.at);
    if (!status) return TakeOpened(folder.at, MakeFile(folder.at), true, held);
    if (S_ISREG(status->st_mode)) return TakeOpened(folder.at, OpenFile(folder.at), false, held);
    return Repair(folder, held);
}

/// The names in the folder; none, named on stderr, when it cannot be listed.
std::vector<std::string> NamesIn(const Place& folder) {
    try {
        const Descriptor listed(openat(folder.at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (listed.number < 0) {
            throw Files::Refused(Files::CauseOf(errno),
                                 fmt::format("{} cannot be listed: {}", folder.path.string(), std::strerror(errno)));
        }
        return Files::NamesIn(listed.number, folder.path).value_or(std::vector<std::string>());
    } catch (const Files::Refused& fault) {
        Log::Notice(fmt::format("{}; what a killed copy left there is not looked for", fault.what()));
        return {};
    }
}

/// A copy killed while it moved what lay at the lock's name off it has left that under its spare name, where the
/// holder of the lock finds it and moves it aside as the copy would have. A file of the name is a spare lock file,
/// which the removal of leftovers clears. No other copy moves anything at the lock's names while this one holds it.
void FinishMoves(const Place& folder) {
    for (const std::string& name : NamesIn(folder)) {
        if (!name.ends_with(".tmp") || !std::regex_match(name, SPARE_NAME)) continue;
        try {
            const auto status = StatusAt(folder.at, name.c_str());
            if (status && !S_ISREG(status->st_mode)) MoveAside(folder, name.c_str());
        } catch (const LockFailure& failure) {
            Log::Notice(
                fmt::format("{} cannot be moved aside: {}", (folder.path / name).string(), failure.code.message()));
        }
    }
}

/// The lock's file, held; or none when another copy holds it. Throws `LockFailure` when it cannot be taken.
Descriptor Hold(const fs::path& path) {
    const Descriptor opened(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (opened.number < 0) Fail();
    const Place folder{opened.number, path};
    Descriptor held;
    for (int tries = 0; tries < LOCK_TRIES; ++tries) {
        const Outcome outcome = TryToHold(folder, held);
        if (outcome == Outcome::Held) FinishMoves(folder);
        if (outcome != Outcome::Again) return held;
    }
    throw LockFailure{Files::Cause::Lock, std::make_error_code(std::errc::resource_unavailable_try_again)};
}

fs::path HomeFolder() {
    const fs::path home = FromEnvironment("HOME");
    return home.is_absolute() ? home : HomeOfUser();
}

} // namespace

fs::path Folders::OfProgram() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path Folders::UserData(std::string_view application) {
    const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : HomeFolder() / ".local/share") / application;
}

void FolderLock::SetRename(Rename rename) { renameInFolder = rename ? rename : SystemRename; }

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "game-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

FolderLock::FolderLock(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        Descriptor held = Hold(folder);
        inUse = held.number < 0;
        descriptor = held.Release();
    } catch (const std::system_error& error) {
        Refuse(folder, {Files::CauseOf(error.code().value()), error.code()});
    } catch (const LockFailure& failure) {
        Refuse(folder, failure);
    }
}

void FolderLock::Refuse(const fs::path& folder, const LockFailure& failure) {
    const bool ofTheFile = failure.cause == Files::Cause::LockFile;
    const std::string file = (folder / LOCK).string();
    fault.emplace(failure.cause, ofTheFile
                                     ? fmt::format("the lock file {} cannot be used: {}", file, failure.code.message())
                                     : fmt::format("the lock {} cannot be taken: {}", file, failure.code.message()));
    bar = std::make_unique<Files::WriteBar>(
        folder, Files::Fault(failure.cause, std::string(fault->what()) +
                                                "; nothing is saved while it is not held, so that no two copies write "
                                                "in the folder"));
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}
