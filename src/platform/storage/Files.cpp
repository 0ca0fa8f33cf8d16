#include "platform/storage/Files.h"

#include "platform/storage/Descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <regex>
#include <utility>

namespace Files {
namespace {

namespace fs = std::filesystem;

/// A temporary name is given up after this many are found taken, by planted links: with a random part in each, a
/// leftover of a kill is never met by chance.
constexpr int TEMPORARY_TRIES = 100;
/// The temporary names that `Write` gives, and that it gave before they had a random part: FILE.PID-PART.tmp.
const std::regex TEMPORARY_NAME(R"(.+\.[0-9]+-[0-9a-f]+\.tmp)");

std::string Words() { return std::strerror(errno); }

/// The system's fault with the file's name, its cause kept as a value.
template <class Thrown = Refused> [[noreturn]] void Throw(std::string what, int error = errno) {
    throw Thrown(CauseOf(error), std::move(what));
}

[[noreturn]] void CannotBe(const char* deed, const fs::path& file) {
    Throw(fmt::format("{} cannot be {}: {}", file.string(), deed, Words()));
}

[[noreturn]] void RefuseOpening(const fs::path& file, bool noLink) {
    if (noLink && errno == ELOOP) throw Refused(Cause::InTheWay, file.string() + " is a link");
    CannotBe("opened", file);
}

void ExpectFile(const struct stat& status, const fs::path& file) {
    if (!S_ISREG(status.st_mode)) throw Refused(Cause::InTheWay, file.string() + " is not a file");
}

/// False when there is nothing of the name. A link is refused as such, and is never followed.
bool IsFileAt(int folder, const fs::path& name, const fs::path& shown) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        CannotBe("found", shown);
    }
    if (S_ISLNK(status.st_mode)) throw Refused(Cause::InTheWay, shown.string() + " is a link");
    ExpectFile(status, shown);
    return true;
}

struct Bar {
    fs::path folder;
    Fault reason;
};

/// Writes come from every thread, so the bars are looked at under a lock of their own.
struct Bars {
    std::mutex mutex;
    std::vector<Bar> held;
};
Bars& TheBars() {
    static Bars bars;
    return bars;
}

fs::path Normal(const fs::path& file) { return fs::absolute(file).lexically_normal(); }

bool LiesIn(const fs::path& file, const fs::path& folder) {
    const auto end = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first;
    return end == folder.end() || (std::next(end) == folder.end() && end->empty());
}

void ExpectWritable(const fs::path& file) {
    if (const auto bar = BarredBy(file))
        throw Refused(bar->Why(), fmt::format("{} is not written: {}", file.string(), bar->what()));
}

void RemoveAt(int folder, const fs::path& name, const fs::path& shown) {
    ExpectWritable(shown);
    if (IsFileAt(folder, name, shown) && unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        CannotBe("removed", shown);
    }
}

[[noreturn]] void RefuseSize(const fs::path& file, size_t largest) {
    throw Fault(Cause::TooLarge,
                fmt::format("{} is larger than the {} MB such a file may be", file.string(), largest / (1024 * 1024)));
}

/// A file may grow while it is read, so the bound holds for what is read as well as for the size it had.
std::string ReadAll(const Descriptor& in, const fs::path& file, size_t largest) {
    struct stat status {};
    if (fstat(in.number, &status) != 0) CannotBe("read", file);
    ExpectFile(status, file);
    if (static_cast<uint64_t>(status.st_size) > largest) RefuseSize(file, largest);
    std::string bytes;
    std::array<char, 65536> block{};
    while (true) {
        const ssize_t count = read(in.number, block.data(), block.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) CannotBe("read", file);
        if (count > 0) bytes.append(block.data(), count);
        if (bytes.size() > largest) RefuseSize(file, largest);
    }
}

/// Opening without waiting matters for a pipe, which would otherwise wait for a writer for good. -1 when there is no
/// such file.
int OpenAt(int folder, const fs::path& name, const fs::path& shown, Kind kind) {
    const bool noLink = kind == Kind::Outside;
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (noLink ? O_NOFOLLOW : 0);
    const int opened = openat(folder, name.c_str(), flags);
    if (opened < 0 && (errno == ENOENT || errno == ENOTDIR)) return -1;
    if (opened < 0) RefuseOpening(shown, kind == Kind::Outside);
    return opened;
}

std::optional<std::string> ReadAt(int folder, const fs::path& name, const fs::path& shown, Kind kind) {
    const Descriptor in(OpenAt(folder, name, shown, kind));
    if (in.number < 0) return {};
    return ReadAll(in, shown, kind == Kind::Outside ? LARGEST_OUTSIDE : LARGEST_OWN);
}

/// A file too large for a size limit (ulimit -f) is a failed write like any other, not the end of the game.
void IgnoreFileSizeSignal() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    static_cast<void>(ignored);
}

[[noreturn]] void CannotWrite(const fs::path& file) {
    Throw<Fault>(fmt::format("{} cannot be written: {}", file.string(), Words()));
}

void WriteAll(int out, std::string_view bytes, const fs::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = write(out, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) CannotWrite(file);
        if (written > 0) bytes.remove_prefix(written);
    }
}

/// A name of its own for each write, made by this call alone: another copy of the game or another thread has its
/// own, and a link planted at one is never followed.
/// The process id alone repeats in a container, where every copy may have the same one.
std::pair<fs::path, int> OpenTemporary(const fs::path& file) {
    thread_local std::mt19937_64 random(std::random_device{}());
    for (int tries = 0; tries < TEMPORARY_TRIES; ++tries) {
        fs::path temporary = fmt::format("{}.{}-{:016x}.tmp", file.string(), getpid(), random());
        const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out >= 0) return {std::move(temporary), out};
        if (errno != EEXIST) CannotWrite(file);
    }
    throw Fault(Cause::InTheWay, file.string() + " cannot be written: no temporary name beside it is free");
}

void WriteAndSync(int out, std::string_view bytes, const fs::path& file) {
    const Descriptor closing(out);
    WriteAll(out, bytes, file);
    if (fsync(out) != 0) CannotWrite(file);
}

void SyncFolder(const fs::path& folder) {
    // The new name must survive a power cut too. Not every file system can sync a folder, and that is no failure.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).number);
}

fs::path AsideName(const fs::path& file, int number) {
    return file.string() + ".unreadable" + (number > 1 ? std::to_string(number) : "");
}

/// A link counts, so that nothing is ever written through one.
bool IsTaken(const fs::path& name) {
    std::error_code failure;
    return fs::exists(fs::symlink_status(name, failure));
}

std::optional<fs::path> FindKept(const fs::path& file, std::string_view bytes) {
    for (int number = 1; IsTaken(AsideName(file, number)); ++number) {
        try {
            if (Read(AsideName(file, number)) == bytes) return AsideName(file, number);
        } catch (const std::exception&) {
            // A copy that cannot be read is no copy of these bytes.
        }
    }
    return {};
}

} // namespace

std::optional<std::string> Read(const fs::path& file, Kind kind) { return ReadAt(AT_FDCWD, file, file, kind); }

void MakeFolder(const fs::path& folder) {
    ExpectWritable(folder);
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure)
        Throw<Fault>(fmt::format("cannot make the folder {}: {}", folder.string(), failure.message()), failure.value());
}

void Write(const fs::path& file, std::string_view bytes) {
    ExpectWritable(file);
    IgnoreFileSizeSignal();
    const fs::path folder = fs::absolute(file).parent_path();
    MakeFolder(folder);
    const auto [temporary, out] = OpenTemporary(file);
    try {
        WriteAndSync(out, bytes, file);
        if (rename(temporary.c_str(), file.c_str()) != 0) CannotWrite(file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

size_t Append(const fs::path& file, std::string_view bytes) {
    ExpectWritable(file);
    IgnoreFileSizeSignal();
    MakeFolder(fs::absolute(file).parent_path());
    const Descriptor out(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (out.number < 0) RefuseOpening(file, true);
    struct stat status {};
    if (fstat(out.number, &status) != 0) CannotWrite(file);
    ExpectFile(status, file);
    // Its other name may lie outside the folder, where the game has no business writing.
    if (status.st_nlink > 1) throw Refused(Cause::InTheWay, file.string() + " has other names as well (a hard link)");
    WriteAll(out.number, bytes, file);
    return static_cast<size_t>(status.st_size) + bytes.size();
}

void Remove(const fs::path& file) { RemoveAt(AT_FDCWD, file, file); }

std::optional<OpenFile> OpenFile::Open(const fs::path& file) {
    Descriptor in(OpenAt(AT_FDCWD, file, file, Kind::Own));
    if (in.number < 0) return {};
    struct stat status {};
    if (fstat(in.number, &status) != 0) CannotBe("read", file);
    ExpectFile(status, file);
    if (static_cast<uint64_t>(status.st_size) > LARGEST_OWN) RefuseSize(file, LARGEST_OWN);
    return OpenFile(file, in.Release(), status.st_size);
}

OpenFile::OpenFile(fs::path file, int opened, uint64_t bytes)
    : path(std::move(file)), descriptor(opened), size(bytes) {}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)), size(other.size) {}

OpenFile::~OpenFile() {
    if (descriptor >= 0) close(descriptor);
}

size_t OpenFile::ReadSome(std::span<char> into) {
    size_t filled = 0;
    while (filled < into.size() && descriptor >= 0) {
        const ssize_t count = read(descriptor, into.data() + filled, into.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) CannotBe("read", path);
        if (count > 0) filled += count;
    }
    return filled;
}

int OpenFile::Release() { return std::exchange(descriptor, -1); }

namespace {

/// Often enough that a listing gives up within a few milliseconds of being told, rarely enough to cost nothing.
constexpr size_t NAMES_BETWEEN_QUESTIONS = 256;

DropFolder::Stamp StampOfStatus(const struct stat& status) {
    const auto time = [](const timespec& at) {
        return std::chrono::seconds(at.tv_sec) + std::chrono::nanoseconds(at.tv_nsec);
    };
    return {.file = status.st_ino,
            .mode = status.st_mode,
            .size = static_cast<uint64_t>(status.st_size),
            .modified = time(status.st_mtim),
            .changed = time(status.st_ctim)};
}

} // namespace

DropFolder::DropFolder(fs::path folder)
    : path(std::move(folder)), descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
    if (descriptor >= 0) return;
    const int fault = errno;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        throw Refused(Cause::InTheWay, path.string() + " is a link");
    }
    if (fault == ENOTDIR) throw Refused(Cause::InTheWay, path.string() + " is not a folder");
    errno = fault;
    CannotBe("opened", path);
}

DropFolder::~DropFolder() {
    if (descriptor >= 0) close(descriptor);
}

std::optional<std::vector<std::string>> DropFolder::Names(const std::function<bool()>& giveUp) const {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(dup(descriptor)), closedir);
    if (!listing) CannotBe("listed", path);
    // The copy of the descriptor shares its place in the folder with the original, which an earlier listing moved.
    rewinddir(listing.get());
    std::vector<std::string> names;
    for (size_t read = 0;; ++read) {
        if (giveUp && read % NAMES_BETWEEN_QUESTIONS == 0 && giveUp()) return {};
        errno = 0;
        const dirent* entry = readdir(listing.get());
        if (!entry && errno != 0) CannotBe("listed", path);
        if (!entry) return names;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
}

DropFolder::Stamp DropFolder::Own() const {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) CannotBe("found", path);
    return StampOfStatus(status);
}

std::optional<DropFolder::Stamp> DropFolder::StampOf(const std::string& name) const {
    struct stat status {};
    if (fstatat(descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return StampOfStatus(status);
    if (errno != ENOENT) CannotBe("found", path / name);
    return {};
}

std::optional<std::string> DropFolder::Read(const std::string& name) const {
    return ReadAt(descriptor, name, path / name, Kind::Outside);
}

void DropFolder::Remove(const std::string& name) const { RemoveAt(descriptor, name, path / name); }

void DropFolder::Rename(const std::string& name, const std::string& newName) const {
    ExpectWritable(path / name);
    if (IsFileAt(descriptor, name, path / name) &&
        renameat(descriptor, name.c_str(), descriptor, newName.c_str()) != 0 && errno != ENOENT) {
        CannotBe("renamed", path / name);
    }
}

fs::path NameAside(const fs::path& file) {
    int number = 1;
    while (IsTaken(AsideName(file, number))) ++number;
    return AsideName(file, number);
}

std::optional<fs::path> MoveAside(const fs::path& file) {
    if (BarredBy(file)) return {};
    const fs::path aside = NameAside(file);
    std::error_code failure;
    fs::rename(file, aside, failure);
    if (failure) return {};
    return aside;
}

std::optional<fs::path> KeepAside(const fs::path& file, std::string_view bytes) {
    if (auto kept = FindKept(file, bytes)) return kept;
    const fs::path aside = NameAside(file);
    try {
        Write(aside, bytes);
        return aside;
    } catch (const std::exception&) {
        return {};
    }
}

size_t RemoveLeftovers(const fs::path& folder) {
    size_t removed = 0;
    std::error_code failure;
    const auto options = fs::directory_options::skip_permission_denied;
    for (auto entry = fs::recursive_directory_iterator(folder, options, failure);
         !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure)) {
        // The game writes in the folder and the folders directly in it; a folder that others drop files into lies
        // deeper, and may hold a great many.
        if (entry.depth() > 0) entry.disable_recursion_pending();
        const std::string name = entry->path().filename().string();
        std::error_code gone;
        const bool isLeftover = name.ends_with(".tmp") && std::regex_match(name, TEMPORARY_NAME) &&
                                entry->symlink_status(gone).type() == fs::file_type::regular;
        if (isLeftover && fs::remove(entry->path(), gone)) ++removed;
    }
    return removed;
}

WriteBar::WriteBar(const fs::path& folder, Fault reason) : barred(Normal(folder)) {
    const std::lock_guard lock(TheBars().mutex);
    TheBars().held.push_back({barred, std::move(reason)});
}

WriteBar::~WriteBar() {
    const std::lock_guard lock(TheBars().mutex);
    auto& held = TheBars().held;
    held.erase(std::ranges::find(held, barred, &Bar::folder));
}

std::optional<Fault> BarredBy(const fs::path& file) {
    const fs::path normal = Normal(file);
    const std::lock_guard lock(TheBars().mutex);
    for (const Bar& bar : TheBars().held) {
        if (LiesIn(normal, bar.folder)) return bar.reason;
    }
    return {};
}

Cause CauseOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Cause::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS: return Cause::NotAllowed;
    case EEXIST:
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENOTEMPTY: return Cause::InTheWay;
    case EIO: return Cause::DiskFault;
    default: return Cause::Other;
    }
}

} // namespace Files
