/*
 * Names level resources, level 7 being "Levels/7", and asks whether one exists.
 */
#include "foundation/FileUtils.h"

namespace Cordale::Core::FileUtils {

std::string LevelPath(int level) { return "Levels/" + std::to_string(level); }

bool FileExists(std::string_view path) { return Resources::Exists(path); }

} // namespace Cordale::Core::FileUtils
