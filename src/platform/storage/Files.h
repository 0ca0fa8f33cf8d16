#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The one way on and off the disk. Reading never waits on a pipe or a device and takes regular files only, each
/// within the bound of its kind; writing replaces a file whole under a temporary name of its own, so that two copies of
/// the game, a kill or a link planted beside the file can neither mix two contents nor write anywhere else.
namespace Files {

/// Where a file comes from, which bounds how large it may be.
enum class Kind {
    /// Stored by the game in its data folder, or shipped with it. Nothing the game writes comes near the bound, and it
    /// has room for the largest atlas page several times over.
    Own,
    /// Dropped into `services/` by others: as much as an HTTP reply may bring. Never read through a link.
    Outside,
};
inline constexpr size_t LARGEST_OWN = size_t{64} * 1024 * 1024;
inline constexpr size_t LARGEST_OUTSIDE = size_t{4} * 1024 * 1024;

/// Why the disk did not do what was asked, so that whoever tells the player can say it in plain words.
enum class Cause {
    /// The disk, a quota or a file size limit has no room for it.
    NoRoom,
    /// This user may not write or open it, or the disk is read-only.
    NotAllowed,
    /// Something else stands at the name: a link, a folder where a file belongs, a file where a folder belongs.
    InTheWay,
    /// The disk failed to read or write.
    DiskFault,
    /// The data folder's lock cannot be taken.
    Lock,
    /// What lies at the lock's name cannot serve as its lock file.
    LockFile,
    /// A file larger than its kind allows.
    TooLarge,
    /// Anything else the system reports.
    Other,
};
/// The cause of a system error number.
Cause CauseOf(int error);

/// What the storage layer throws: the cause as a value, and in `what()` the file's name and the system's words.
class Fault : public std::runtime_error {
public:
    Fault(Cause cause, const std::string& what) : std::runtime_error(what), cause(cause) {}
    Cause Why() const { return cause; }

private:
    Cause cause;
};

/// A file that is there and is left as it is: it cannot be opened, read, removed, renamed or listed (no access, a
/// fault of the disk, a link where none may be, or no file at all, as a pipe, a device or a folder), or a bar keeps
/// writes out of its folder. Nothing is known of its content, so nothing is written over it.
class Refused : public Fault {
public:
    using Fault::Fault;
};

/// The file's bytes, or none when there is no such file. Throws `Refused` as above, and `std::runtime_error` for a
/// file larger than its kind allows, which is left unread.
std::optional<std::string> Read(const std::filesystem::path& file, Kind kind = Kind::Own);

/// A file of the game's own opened as `Read` opens it, for readers that take it a piece at a time: atlas pages, sounds
/// and fonts. It is a regular file within `LARGEST_OWN`, opened without waiting on a pipe or a device.
class OpenFile {
public:
    /// None when there is no such file. Throws as `Read` does.
    static std::optional<OpenFile> Open(const std::filesystem::path& file);
    OpenFile(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile();

    const std::filesystem::path& Path() const { return path; }
    /// What it held when it was opened.
    uint64_t Size() const { return size; }
    /// The next bytes, as many as `into` holds; fewer only at the end of the file. Throws `Refused` for a fault of
    /// the disk.
    size_t ReadSome(std::span<char> into);
    /// Hands the descriptor to a reader that closes it; this one no longer reads.
    int Release();

private:
    OpenFile(std::filesystem::path file, int opened, uint64_t bytes);

    std::filesystem::path path;
    int descriptor;
    uint64_t size;
};

/// Replaces a file whole: written under a temporary name of its own, synced and renamed, so that a kill at any moment
/// leaves the old or the new content. Makes missing folders (beneath an `OwnFolder`, never through a link: see there).
/// Throws when it cannot, a file size limit included. May be called from any thread.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Adds bytes at the end of a file, which is made when missing and never reached through a link. The file's size
/// after. Throws as `Write` does, and `Refused` for a link, a file that has other names as well (a hard link, which
/// may lie anywhere on the disk), or anything but a file in its place.
size_t Append(const std::filesystem::path& file, std::string_view bytes);

/// Makes a folder and the missing folders above it; nothing when it is there. Throws when it cannot, and `Refused`
/// in a folder that a `WriteBar` keeps writes out of.
void MakeFolder(const std::filesystem::path& folder);

/// Removes a file; nothing when there is none. Throws `Refused` for a link or anything but a file in its place, and
/// leaves it.
void Remove(const std::filesystem::path& file);

/// A folder that others drop files into, held open, so that whatever is read, renamed or removed is a regular file in
/// the real folder: a link in it is refused by name, and nothing outside is touched.
class DropFolder {
public:
    /// Beneath an `OwnFolder`, a folder that is missing is made, and a link or anything but a folder in its place is
    /// moved aside, as a write would. Throws `Refused` when it cannot be opened or made, or elsewhere, or where a bar
    /// keeps writes out, when it is a link or no folder.
    explicit DropFolder(std::filesystem::path folder);
    DropFolder(const DropFolder&) = delete;
    DropFolder& operator=(const DropFolder&) = delete;
    ~DropFolder();

    /// What the folder or a name in it is at one look: which file, of what kind and access, of what size, last
    /// changed when. Equal stamps at two looks mean that nothing was seen to change in between.
    struct Stamp {
        uint64_t file = 0;
        uint32_t mode = 0;
        uint64_t size = 0;
        std::chrono::nanoseconds modified{};
        std::chrono::nanoseconds changed{};

        bool operator==(const Stamp&) const = default;
    };

    /// The names in the folder, in no order. `giveUp` is asked now and then, and when it says so the listing ends
    /// with none, so that a folder of any size holds up no one who is waiting.
    std::optional<std::vector<std::string>> Names(const std::function<bool()>& giveUp = {}) const;
    /// The folder's own stamp, which changes whenever a name in it is added, removed or renamed.
    Stamp Own() const;
    /// None when there is nothing of the name. A link is stamped as itself, never followed.
    std::optional<Stamp> StampOf(const std::string& name) const;
    /// As `Files::Read` does for a file of the outside.
    std::optional<std::string> Read(const std::string& name) const;
    /// These throw `Refused` for a name that is no regular file, and leave it.
    void Remove(const std::string& name) const;
    void Rename(const std::string& name, const std::string& newName) const;

private:
    std::filesystem::path path;
    int descriptor;
};

/// Files that the game writes in one folder beneath another: the folder's path in it ("" for the folder itself), and
/// an ECMAScript pattern that their whole names match, such as `prefs\\.json|lock`.
struct OwnFiles {
    std::filesystem::path folder;
    std::string names;
};

/// The names in a folder that its caller holds open to be read, in no order; none when `giveUp`, asked now and then,
/// says so first. Throws `Refused`, naming `shown`, when it cannot be listed.
std::optional<std::vector<std::string>> NamesIn(int folder, const std::filesystem::path& shown,
                                                const std::function<bool()>& giveUp = {});

/// Removes the temporary files that writes cut short by a kill have left of the game's own files in a folder: regular
/// files of one name only (a hard link may be anyone's), named as one of `own` and then as `Write` names its temporary
/// files (FILE.PID-16 HEX DIGITS.tmp, or FILE.PID-NUMBER.tmp as it did before), `KeepAside`'s copies included. Anything
/// else stays, whatever its name, and no link is followed. Only the copy that holds the folder's lock may call it,
/// since another copy's writes may be under way. How many were removed.
size_t RemoveLeftovers(const std::filesystem::path& folder, const std::vector<OwnFiles>& own);

/// Keeps a folder of the game's own, such as its data folder, open for as long as it lives, and reaches every file and
/// folder beneath it from there, one name at a time and never through a link, whatever is read, written, appended to,
/// made, listed, renamed or removed. A link, or anything but a folder, where a folder belongs beneath it is moved aside
/// as NAME.unreadable and named on stderr by the first read, write or removal that meets it, and a real folder is made
/// in its place by the first write; under a `WriteBar` it is refused and left. Links above the folder, and at its own
/// name, are followed: where it lies is the user's choice. Paths outside every such folder are reached as they are
/// given.
class OwnFolder {
public:
    /// A folder that cannot be opened holds nothing: whatever is asked beneath it is refused with that fault.
    explicit OwnFolder(const std::filesystem::path& folder);
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    ~OwnFolder();
};

/// Keeps every write of this process out of a folder and the folders below it for as long as it lives: `Write`,
/// `Append`, `MakeFolder`, `Remove` and a drop folder's changes throw `Refused` with the reason, and nothing is
/// moved or kept aside. For a data folder that this copy could not make its own, where another copy may be writing.
class WriteBar {
public:
    WriteBar(const std::filesystem::path& folder, Fault reason);
    WriteBar(const WriteBar&) = delete;
    WriteBar& operator=(const WriteBar&) = delete;
    ~WriteBar();

private:
    std::filesystem::path barred;
};
/// Why nothing may be written at `file`; none when no bar covers it.
std::optional<Fault> BarredBy(const std::filesystem::path& file);

/// Where a file that could not be understood is kept beside the original: FILE.unreadable, or FILE.unreadable2 and on
/// when that is taken, so that no earlier copy is lost. Throws `Refused` when its folder cannot be looked in.
std::filesystem::path NameAside(const std::filesystem::path& file);
/// Moves a file to its name aside. The new name, or none when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
/// Keeps bytes under the name aside of `file`, which may never have been on the disk; a copy of the same bytes that is
/// kept already serves. None when that failed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string_view bytes);

} // namespace Files
