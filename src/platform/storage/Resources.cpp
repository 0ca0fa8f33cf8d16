/*
 * Turns resource names into JSON files by trying a list of search folders in order, so that an
 * earlier folder hides a later one's file of the same name. Loading and listing share one name
 * form, relative and without ".json", so a listed name can be loaded as it is. The search folders
 * must be set first, or nothing is found.
 */
#include "platform/storage/Resources.h"

#include "platform/core/PerGame.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Resources {
namespace {

namespace fs = std::filesystem;

PerGame<std::vector<fs::path>> searchFolders;

// An absolute name would replace the search folder when joined to it. A ".." is refused as a whole
// part, so "a/../b" fails while "a..b" passes.
bool StaysInside(const fs::path& name) {
    return !name.is_absolute() && std::count(name.begin(), name.end(), "..") == 0;
}

std::optional<fs::path> Find(const fs::path& name, fs::file_type type) {
    if (!StaysInside(name)) return {};
    for (const fs::path& folder : *searchFolders) {
        // With an error code given, a missing entry does not throw and the next folder is tried.
        std::error_code missing;
        if (fs::status(folder / name, missing).type() == type) return folder / name;
    }
    return {};
}

std::string FileName(std::string_view path) { return fmt::format("{}.json", path); }

void AddTexts(std::vector<std::string>& paths, std::string_view folder, const fs::path& found) {
    for (const auto& entry : fs::directory_iterator(found)) {
        if (entry.path().extension() == ".json") paths.push_back((folder / entry.path().stem()).string());
    }
}

std::vector<std::string> InListOrder(std::vector<std::string> paths) {
    // Shorter paths come first, so "level2" precedes "level10". Equal paths end up adjacent, as
    // the removal of duplicates needs.
    std::ranges::sort(paths, {},
                      [](const std::string& path) { return std::pair(path.size(), std::string_view(path)); });
    const auto [end, last] = std::ranges::unique(paths);
    paths.erase(end, last);
    return paths;
}

} // namespace

void SetFolders(std::vector<fs::path> folders) { searchFolders = std::move(folders); }

std::optional<fs::path> FindFile(std::string_view name) { return Find(name, fs::file_type::regular); }

bool Exists(std::string_view path) { return FindFile(FileName(path)).has_value(); }

std::string LoadText(std::string_view path) {
    const auto file = FindFile(FileName(path));
    auto text = file ? Files::Read(*file) : std::nullopt;
    if (!text) throw std::runtime_error(FileName(path) + ": there is no such resource");
    return std::move(*text);
}

// Lists only the first search folder that has this directory; none gives an empty list.
std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    if (const auto found = Find(folder, fs::file_type::directory)) AddTexts(paths, folder, *found);
    return InListOrder(std::move(paths));
}

std::vector<std::string> ListEverywhere(std::string_view folder) {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    for (const fs::path& root : *searchFolders) {
        std::error_code missing;
        if (fs::is_directory(root / folder, missing)) AddTexts(paths, folder, root / folder);
    }
    return InListOrder(std::move(paths));
}

} // namespace Resources
