#pragma once

#include "foundation/Forward.h"
#include "platform/json/Json.h"
#include "platform/storage/Resources.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Loads JSON resources into records. Nothing is cached; a load that fails throws, naming the file and the fault.
namespace Cordale::Core::FileUtils {

/// None, without an error, when the text's "$type" names another class than `T` or one derived from it.
template <class T> std::optional<T> LoadJsonFile(std::string_view path) {
    return Json::ReadIfOfClass<T>(Resources::LoadText(path), std::string(path) + ".json");
}

/// For the files that the game cannot do without: one that holds another class is an error too.
template <class T> T LoadJsonRecord(std::string_view path) {
    auto record = LoadJsonFile<T>(path);
    if (!record) throw Json::Error(std::string(path) + ".json: \"$type\" names another class");
    return std::move(*record);
}

std::string LevelPath(int level);
/// Reads a level and checks that it can be played.
std::shared_ptr<Level> LoadLevelFile(int level);
bool FileExists(std::string_view path);

} // namespace Cordale::Core::FileUtils
