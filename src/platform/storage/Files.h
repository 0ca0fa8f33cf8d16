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

} // namespace Files
