#include "platform/storage/Files.h"

#include "platform/core/Log.h"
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
/// The temporary names that `Write` gives, FILE.PID-16 HEX DIGITS.tmp, and that it gave before they had a random part,
/// FILE.PID-NUMBER.tmp; and the names that `KeepAside` gives, FILE.unreadable and on. The file's own name is the first
/// part.
const std::regex TEMPORARY_NAME(R"((.+?)(?:\.unreadable[0-9]*)?\.[0-9]+-(?:[0-9a-f]{16}|[0-9]+)\.tmp)");
/// What may lie in the way is looked at again when it changes meanwhile, this many times at most.
constexpr int STEP_TRIES = 8;
/// A folder on the way to a name: never through a link, and opened only to reach what is in it.
constexpr int STEP_FLAGS = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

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

/// What is held for the whole process, the bars on writes and the folders of the game's own: it is looked up from every
/// thread, so under a lock of its own.
template <class T> struct Held {
    std::mutex mutex;
    std::vector<T> held;
};
template <class T> Held<T>& TheHeld() {
    static Held<T> held;
    return held;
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

/// A folder of the game's own, held open by an `OwnFolder`; or the fault that kept it from being opened.
struct Root {
    const OwnFolder* holder;
    fs::path folder;
    std::shared_ptr<const Descriptor> opened;
    std::optional<Refused> fault;
    /// There is no folder at its name: it holds no file to read or remove.
    bool missing = false;
};

/// The folder of the game's own that `normal` lies deepest in; none when it lies in none.
std::optional<Root> RootOf(const fs::path& normal) {
    const std::lock_guard lock(TheHeld<Root>().mutex);
    const Root* deepest = nullptr;
    for (const Root& root : TheHeld<Root>().held) {
        const bool deeper = !deepest || std::distance(root.folder.begin(), root.folder.end()) >
                                            std::distance(deepest->folder.begin(), deepest->folder.end());
        if (LiesIn(normal, root.folder) && deeper) deepest = &root;
    }
    if (!deepest) return {};
    return *deepest;
}

/// How a walk to a name treats what it meets where a folder belongs.
enum class Way {
    /// Where nothing may be changed: a missing folder holds no file, and anything else in its place is refused.
    Look,
    /// For reading and removing: anything else in its place is moved aside, and a missing folder holds no file.
    Mend,
    /// For writing: anything else in its place is moved aside, and a missing folder is made.
    Make,
};

/// Whether a name in a folder is taken, by anything at all, a link included. Throws `Refused` when the folder cannot
/// be looked in, so that no search for a free name goes on for good.
bool IsTakenAt(int folder, const std::string& name, const fs::path& shown) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT) CannotBe("looked at", shown);
    return false;
}

fs::path AsideName(const fs::path& file, int number) {
    return file.string() + ".unreadable" + (number > 1 ? std::to_string(number) : "");
}

/// The first name aside of `name` in `folder` that nothing holds; `shown` is the file's path, for a fault.
std::string FreeAside(int folder, const std::string& name, const fs::path& shown) {
    int number = 1;
    while (IsTakenAt(folder, AsideName(name, number), AsideName(shown, number))) ++number;
    return AsideName(name, number);
}

[[noreturn]] void RefuseInTheWay(const struct stat& status, const fs::path& shown) {
    throw Refused(Cause::InTheWay, shown.string() + (S_ISLNK(status.st_mode) ? " is a link" : " is not a folder"));
}

/// Where a link leads, for the notice that names it.
std::string Target(int folder, const std::string& name) {
    std::array<char, 4096> target{};
    const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size() - 1);
    return length < 0 ? "?" : std::string(target.data(), length);
}

/// Moves what lies where a folder belongs out of the way, and names it once, as it is moved: another thread that met it
/// as well and moved it first has named it.
void SetAside(int folder, const std::string& name, const struct stat& status, const fs::path& shown) {
    const std::string aside = FreeAside(folder, name, shown);
    const std::string what = S_ISLNK(status.st_mode) ? " is a link to " + Target(folder, name) : " is not a folder";
    if (renameat(folder, name.c_str(), folder, aside.c_str()) != 0) {
        if (errno == ENOENT) return;
        CannotBe("moved aside", shown);
    }
    Log::Notice(fmt::format("{}{}, where the game keeps a folder: it is moved aside as {}, to make room for the folder",
                            shown.string(), what, (shown.parent_path() / aside).string()));
}

[[noreturn]] void CannotMake(const fs::path& folder, int error = errno) {
    Throw<Fault>(fmt::format("cannot make the folder {}: {}", folder.string(), std::strerror(error)), error);
}

/// The folder `name` in `folder`, never reached through a link; none when it is missing and `way` makes none.
Descriptor Step(const Descriptor& folder, const std::string& name, const fs::path& shown, Way way) {
    for (int tries = 0; tries < STEP_TRIES; ++tries) {
        Descriptor opened(openat(folder.number, name.c_str(), STEP_FLAGS));
        if (opened.number >= 0) return opened;
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) CannotBe("opened", shown);
        struct stat status {};
        const bool there = fstatat(folder.number, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        if (!there && errno != ENOENT) CannotBe("found", shown);
        if (there && S_ISDIR(status.st_mode)) continue;
        if (there && way == Way::Look) RefuseInTheWay(status, shown);
        if (there) SetAside(folder.number, name, status, shown);
        if (way != Way::Make) return Descriptor();
        if (mkdirat(folder.number, name.c_str(), 0777) != 0 && errno != EEXIST) CannotMake(shown);
    }
    throw Refused(Cause::InTheWay, shown.string() + " keeps changing");
}

/// The folder at `relative` beneath a root, reached one name at a time; none when one on the way is missing and `way`
/// makes none.
Descriptor Walk(const Root& root, const fs::path& relative, Way way) {
    if (!root.opened && root.missing && way != Way::Make) return Descriptor();
    if (!root.opened) throw *root.fault;
    Descriptor at(fcntl(root.opened->number, F_DUPFD_CLOEXEC, 0));
    if (at.number < 0) CannotBe("opened", root.folder);
    fs::path shown = root.folder;
    for (const fs::path& part : relative) {
        if (part.empty() || part == ".") continue;
        shown /= part;
        at = Step(at, part.string(), shown, way);
        if (at.number < 0) break;
    }
    return at;
}

fs::path NormalName(const fs::path& file) {
    fs::path normal = Normal(file);
    return normal.has_filename() ? normal : normal.parent_path();
}

/// Where a name lies: the folder that holds it, open, and its name there. Beneath a folder of the game's own the folder
/// is reached from there; elsewhere the system is handed the path as it is given, in `AT_FDCWD`.
struct Place {
    Descriptor folder{AT_FDCWD};
    std::string name;

    int At() const { return folder.number; }
    /// A name beside it, as the user sees it.
    fs::path Beside(const fs::path& file, const std::string& other) const {
        return folder.number == AT_FDCWD ? fs::path(other) : file.parent_path() / other;
    }
};

/// None when a folder on the way is missing and `way` makes none.
std::optional<Place> PlaceOf(const fs::path& file, Way way) {
    const fs::path normal = NormalName(file);
    const auto root = RootOf(normal);
    if (!root) {
        std::error_code failure;
        if (way == Way::Make) fs::create_directories(fs::absolute(file).parent_path(), failure);
        if (failure) CannotMake(fs::absolute(file).parent_path(), failure.value());
        return Place{.name = file.string()};
    }
    const fs::path relative = normal.lexically_relative(root->folder);
    if (relative == ".") return Place{.folder = Walk(*root, "", way), .name = "."};
    Descriptor folder = Walk(*root, relative.parent_path(), way);
    if (folder.number < 0) return {};
    return Place{.folder = std::move(folder), .name = relative.filename().string()};
}

/// A folder itself, opened to be listed or synced; -1 when it is missing and `way` makes none.
int OpenFolder(const fs::path& folder, Way way) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    const auto root = RootOf(NormalName(folder));
    if (!root) return open(folder.c_str(), flags | O_NOFOLLOW);
    const Descriptor walked = Walk(*root, NormalName(folder).lexically_relative(root->folder), way);
    if (walked.number < 0) errno = ENOENT;
    return walked.number < 0 ? -1 : openat(walked.number, ".", flags);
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
std::pair<std::string, int> OpenTemporary(const Place& place, const fs::path& file) {
    thread_local std::mt19937_64 random(std::random_device{}());
    for (int tries = 0; tries < TEMPORARY_TRIES; ++tries) {
        std::string temporary = fmt::format("{}.{}-{:016x}.tmp", place.name, getpid(), random());
        const int out =
            openat(place.At(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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

void SyncFolder(const Place& place, const fs::path& file) {
    // The new name must survive a power cut too. Not every file system can sync a folder, and that is no failure.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    const bool given = place.At() == AT_FDCWD;
    fsync(Descriptor(given ? open(fs::absolute(file).parent_path().c_str(), flags) : openat(place.At(), ".", flags))
              .number);
}

/// The place of a name to look at, or none when nothing can be found there: a folder on the way is missing, or is
/// no folder, which the next write moves aside.
std::optional<Place> LookedUp(const fs::path& file) {
    try {
        return PlaceOf(file, Way::Look);
    } catch (const Refused&) {
        return {};
    }
}

std::optional<fs::path> FindKept(const fs::path& file, std::string_view bytes) {
    const auto place = LookedUp(file);
    for (int number = 1; place && IsTakenAt(place->At(), AsideName(place->name, number), AsideName(file, number));
         ++number) {
        try {
            if (Read(AsideName(file, number)) == bytes) return AsideName(file, number);
        } catch (const std::exception&) {
            // A copy that cannot be read is no copy of these bytes.
        }
    }
    return {};
}

/// A read moves what stands in the way of a folder aside as a write would, so that it is named once, unless nothing may
/// be changed there.
Way ReadingWay(const fs::path& file) { return BarredBy(file) ? Way::Look : Way::Mend; }

} // namespace

std::optional<std::string> Read(const fs::path& file, Kind kind) {
    const auto place = PlaceOf(file, ReadingWay(file));
    if (!place) return {};
    return ReadAt(place->At(), place->name, file, kind);
}

void MakeFolder(const fs::path& folder) {
    ExpectWritable(folder);
    const auto root = RootOf(NormalName(folder));
    if (root) {
        Walk(*root, NormalName(folder).lexically_relative(root->folder), Way::Make);
        return;
    }
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) CannotMake(folder, failure.value());
}

void Write(const fs::path& file, std::string_view bytes) {
    ExpectWritable(file);
    IgnoreFileSizeSignal();
    const Place place = *PlaceOf(file, Way::Make);
    const auto [temporary, out] = OpenTemporary(place, file);
    try {
        WriteAndSync(out, bytes, file);
        if (renameat(place.At(), temporary.c_str(), place.At(), place.name.c_str()) != 0) CannotWrite(file);
    } catch (...) {
        unlinkat(place.At(), temporary.c_str(), 0);
        throw;
    }
    SyncFolder(place, file);
}

size_t Append(const fs::path& file, std::string_view bytes) {
    ExpectWritable(file);
    IgnoreFileSizeSignal();
    const Place place = *PlaceOf(file, Way::Make);
    const Descriptor out(openat(place.At(), place.name.c_str(),
                                O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (out.number < 0) RefuseOpening(file, true);
    struct stat status {};
    if (fstat(out.number, &status) != 0) CannotWrite(file);
    ExpectFile(status, file);
    // Its other name may lie outside the folder, where the game has no business writing.
    if (status.st_nlink > 1) throw Refused(Cause::InTheWay, file.string() + " has other names as well (a hard link)");
    WriteAll(out.number, bytes, file);
    return static_cast<size_t>(status.st_size) + bytes.size();
}

void Remove(const fs::path& file) {
    ExpectWritable(file);
    if (const auto place = PlaceOf(file, Way::Mend)) RemoveAt(place->At(), place->name, file);
}

std::optional<OpenFile> OpenFile::Open(const fs::path& file) {
    const auto place = PlaceOf(file, ReadingWay(file));
    if (!place) return {};
    Descriptor in(OpenAt(place->At(), place->name, file, Kind::Own));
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

/// A drop folder is the game's own to make and mend, unless a bar keeps writes out of it. What keeps it from being
/// opened, made or mended included, leaves it refused.
int OpenDropFolder(const fs::path& folder) {
    try {
        return OpenFolder(folder, BarredBy(folder) ? Way::Look : Way::Make);
    } catch (const Refused&) {
        throw;
    } catch (const Fault& fault) {
        throw Refused(fault.Why(), fault.what());
    }
}

} // namespace

DropFolder::DropFolder(fs::path folder) : path(std::move(folder)), descriptor(OpenDropFolder(path)) {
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

std::optional<std::vector<std::string>> NamesIn(int folder, const fs::path& shown,
                                                const std::function<bool()>& giveUp) {
    Descriptor copy(fcntl(folder, F_DUPFD_CLOEXEC, 0));
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(copy.number >= 0 ? fdopendir(copy.number) : nullptr, closedir);
    if (!listing) CannotBe("listed", shown);
    copy.Release();
    // The copy of the descriptor shares its place in the folder with the original, which an earlier listing moved.
    rewinddir(listing.get());
    std::vector<std::string> names;
    for (size_t read = 0;; ++read) {
        if (giveUp && read % NAMES_BETWEEN_QUESTIONS == 0 && giveUp()) return {};
        errno = 0;
        const dirent* entry = readdir(listing.get());
        if (!entry && errno != 0) CannotBe("listed", shown);
        if (!entry) return names;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
}

std::optional<std::vector<std::string>> DropFolder::Names(const std::function<bool()>& giveUp) const {
    return NamesIn(descriptor, path, giveUp);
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
    const auto place = LookedUp(file);
    return place ? place->Beside(file, FreeAside(place->At(), place->name, file)) : AsideName(file, 1);
}

std::optional<fs::path> MoveAside(const fs::path& file) {
    if (BarredBy(file)) return {};
    try {
        const auto place = PlaceOf(file, Way::Mend);
        if (!place) return {};
        const std::string aside = FreeAside(place->At(), place->name, file);
        if (renameat(place->At(), place->name.c_str(), place->At(), aside.c_str()) != 0) return {};
        return place->Beside(file, aside);
    } catch (const Fault&) {
        return {};
    }
}

std::optional<fs::path> KeepAside(const fs::path& file, std::string_view bytes) {
    try {
        if (auto kept = FindKept(file, bytes)) return kept;
        const fs::path aside = NameAside(file);
        Write(aside, bytes);
        return aside;
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

/// A temporary name that a write of one of the files `own` names left, on a regular file that has no other name.
bool IsLeftover(int folder, const std::string& name, const std::regex& own) {
    std::smatch parts;
    if (!name.ends_with(".tmp") || !std::regex_match(name, parts, TEMPORARY_NAME) ||
        !std::regex_match(parts.str(1), own))
        return false;
    struct stat status {};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           status.st_nlink == 1;
}

/// A folder that is missing, or is no folder, holds no leftovers of the game's.
size_t RemoveLeftoversIn(const fs::path& folder, const std::regex& own) {
    try {
        const Descriptor opened(OpenFolder(folder, Way::Look));
        if (opened.number < 0) return 0;
        size_t removed = 0;
        for (const std::string& name : NamesIn(opened.number, folder).value_or(std::vector<std::string>())) {
            if (IsLeftover(opened.number, name, own) && unlinkat(opened.number, name.c_str(), 0) == 0) ++removed;
        }
        return removed;
    } catch (const Refused&) {
        return 0;
    }
}

} // namespace

size_t RemoveLeftovers(const fs::path& folder, const std::vector<OwnFiles>& own) {
    size_t removed = 0;
    for (const OwnFiles& files : own) removed += RemoveLeftoversIn(folder / files.folder, std::regex(files.names));
    return removed;
}

OwnFolder::OwnFolder(const fs::path& folder) {
    Root root{.holder = this, .folder = NormalName(folder)};
    Descriptor opened(open(folder.c_str(), STEP_FLAGS & ~O_NOFOLLOW));
    if (opened.number >= 0) {
        root.opened = std::make_shared<const Descriptor>(std::move(opened));
    } else {
        root.missing = errno == ENOENT || errno == ENOTDIR;
        root.fault.emplace(CauseOf(errno), fmt::format("{} cannot be opened: {}", folder.string(), Words()));
    }
    const std::lock_guard lock(TheHeld<Root>().mutex);
    TheHeld<Root>().held.push_back(std::move(root));
}

OwnFolder::~OwnFolder() {
    const std::lock_guard lock(TheHeld<Root>().mutex);
    auto& held = TheHeld<Root>().held;
    held.erase(std::ranges::find(held, this, &Root::holder));
}

WriteBar::WriteBar(const fs::path& folder, Fault reason) : barred(Normal(folder)) {
    const std::lock_guard lock(TheHeld<Bar>().mutex);
    TheHeld<Bar>().held.push_back({barred, std::move(reason)});
}

WriteBar::~WriteBar() {
    const std::lock_guard lock(TheHeld<Bar>().mutex);
    auto& held = TheHeld<Bar>().held;
    held.erase(std::ranges::find(held, barred, &Bar::folder));
}

std::optional<Fault> BarredBy(const fs::path& file) {
    const fs::path normal = Normal(file);
    const std::lock_guard lock(TheHeld<Bar>().mutex);
    for (const Bar& bar : TheHeld<Bar>().held) {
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
