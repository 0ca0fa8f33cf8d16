#include "platform/storage/Folders.h"

#include "platform/storage/Descriptor.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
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

[[noreturn]] void Fail() {
    const Files::Cause cause = Files::CauseOf(errno);
    throw LockFailure{cause == Files::Cause::Other ? Files::Cause::Lock : cause, {errno, std::generic_category()}};
}

[[noreturn]] void FailOnTheFile() { throw LockFailure{Files::Cause::LockFile, {errno, std::generic_category()}}; }

enum class Outcome { Held, InUse, Again };

/// What lies at the lock's name, link or not; none when nothing does.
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

/// Puts a new file, locked already, in the place of what is no file in one step, so that no other copy can take the
/// place meanwhile; then moves what was there aside. Should that have been a file after all, another copy's, it goes
/// back.
Outcome Replace(int folder, const fs::path& file, Descriptor& held) {
    const std::string spare = SpareName();
    Descriptor made(MakeFile(folder, spare.c_str()));
    if (made.number < 0 || flock(made.number, LOCK_EX | LOCK_NB) != 0) Fail();
    if (renameat2(folder, spare.c_str(), folder, LOCK, RENAME_EXCHANGE) != 0) {
        const int fault = errno;
        unlinkat(folder, spare.c_str(), 0);
        errno = fault;
        if (fault == ENOENT) return Outcome::Again;
        if (fault != EINVAL) Fail();
        // A file system that cannot swap two names: what is there is moved aside alone.
        if (renameat(folder, LOCK, AT_FDCWD, Files::NameAside(file).c_str()) != 0 && errno != ENOENT) Fail();
        return Outcome::Again;
    }
    const auto was = StatusAt(folder, spare.c_str());
    if (was && S_ISREG(was->st_mode)) {
        if (renameat2(folder, spare.c_str(), folder, LOCK, RENAME_EXCHANGE) != 0) Fail();
        unlinkat(folder, spare.c_str(), 0);
        return Outcome::Again;
    }
    if (was && renameat(folder, spare.c_str(), AT_FDCWD, Files::NameAside(file).c_str()) != 0) Fail();
    return Lock(folder, made, held);
}

Outcome TryToHold(int folder, const fs::path& file, Descriptor& held) {
    const auto status = StatusAt(folder);
    if (!status) return TakeOpened(folder, MakeFile(folder), true, held);
    if (S_ISREG(status->st_mode)) return TakeOpened(folder, OpenFile(folder), false, held);
    return Replace(folder, file, held);
}

/// The lock's file, held; or none when another copy holds it. Throws `std::system_error` when it cannot be taken.
Descriptor Hold(const fs::path& folder) {
    const Descriptor opened(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (opened.number < 0) Fail();
    const int at = opened.number;
    Descriptor held;
    for (int tries = 0; tries < LOCK_TRIES; ++tries) {
        if (TryToHold(at, folder / LOCK, held) != Outcome::Again) return held;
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
