#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's read-only data. A resource path has "/" between its parts and no extension: "Levels/7" is the file
/// Levels/7.json in the first resource folder that has it.
namespace Resources {

bool Exists(std::string_view path);
/// Throws when there is no such resource.
std::string LoadText(std::string_view path);
/// The paths of the texts directly under `folder`, shorter names first and then by name, so that numbers are in
/// order. The first resource folder that has `folder` answers alone.
std::vector<std::string> List(std::string_view folder);
/// The same, of `folder` in every resource folder together, each path once.
std::vector<std::string> ListEverywhere(std::string_view folder);
/// Where a file of any kind lies, given its name with extension. Names that leave the folders find nothing.
std::optional<std::filesystem::path> FindFile(std::string_view name);

void SetFolders(std::vector<std::filesystem::path> folders);

} // namespace Resources
