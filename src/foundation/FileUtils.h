#pragma once

#include "foundation/Forward.h"
#include "platform/json/Json.h"
#include "platform/storage/Resources.h"

#include <memory>
#include <string>
#include <string_view>

/// Loads JSON resources into records. Nothing is cached; a load that fails throws, naming the file and the fault.
namespace Cordale::Core::FileUtils {

template <class T> T LoadJsonFile(std::string_view path) {
    return Json::Read<T>(Resources::LoadText(path), std::string(path) + ".json");
}

std::string LevelPath(int level);
/// Reads a level and checks that it can be played.
std::shared_ptr<Level> LoadLevelFile(int level);
bool FileExists(std::string_view path);

} // namespace Cordale::Core::FileUtils
