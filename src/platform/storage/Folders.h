#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
/// A folder that cannot be written cannot be locked either; then nothing is held, and `Fault` says why.
class FolderLock {
public:
    /// Makes the folder when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another process holds the lock.
    bool InUse() const { return inUse; }
    /// Why the lock could not be made; none when it is held, or in use.
    const std::optional<std::string>& Fault() const { return fault; }

private:
    int descriptor = -1;
    bool inUse = false;
    std::optional<std::string> fault;
};
