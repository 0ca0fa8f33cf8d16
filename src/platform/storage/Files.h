#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

/// The file's bytes, or none when there is no such file. Throws when it is there and cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces a file whole: written under a temporary name, synced and renamed, so that a kill at any moment leaves
/// the old or the new content. Makes missing folders. Throws when it cannot. May be called from any thread.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Where a file that could not be understood is kept beside the original: FILE.unreadable, or FILE.unreadable2 and on
/// when that is taken, so that no earlier copy is lost.
std::filesystem::path NameAside(const std::filesystem::path& file);
/// Moves a file to its name aside. The new name, or none when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
/// Keeps bytes under the name aside of `file`, which may never have been on the disk. None when that failed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string_view bytes);

} // namespace Files
