#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"

namespace Files {
class WriteBar;
}
struct LockFailure;

namespace Folders {

/// Where the running program lies.
std::filesystem::path OfProgram();
/// Where this user's data of the named application belongs. Throws when the user has no home folder.
std::filesystem::path UserData(std::string_view application);

} // namespace Folders

/// A new empty folder that is deleted, with all in it, together with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Keeps other processes that take the same lock off a folder for as long as this object lives. The lock is the
/// system's, on the file "lock" in the folder, so it is let go however the process ends:
///
///     const FolderLock lock(dataFolder);
///     if (lock.InUse()) return Refuse();
///
/// Whatever lies at "lock" is never followed or waited on: a folder, a link or a pipe there is moved aside as
/// lock.unreadable, and a file made in its place, by one copy at a time under a lock on the folder itself; a file that
/// cannot be written is locked through reading. The holder moves aside, too, what a copy killed on the way left under
/// a spare name. When the lock still cannot be held, `Fault` says why, and nothing of this process writes in the
/// folder while this object lives (`Files::WriteBar`), since another copy may be writing there.
class FolderLock {
public:
    /// Makes the folder when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another process holds the lock.
    bool InUse() const { return inUse; }
    /// Why the lock could not be held; none when it is held, or in use.
    const std::optional<Files::Fault>& Fault() const { return fault; }

    /// Moves or swaps (`RENAME_EXCHANGE`) one name in a folder with another, as `renameat2` does. Tests put in its
    /// place a file system that cannot; none puts `renameat2` back.
    using Rename = int (*)(int folder, const char* from, const char* to, unsigned flags);
    static void SetRename(Rename rename);

private:
    void Refuse(const std::filesystem::path& folder, const LockFailure& failure);

    int descriptor = -1;
    bool inUse = false;
    std::optional<Files::Fault> fault;
    std::unique_ptr<Files::WriteBar> bar;
};
