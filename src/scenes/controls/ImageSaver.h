#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

#include <filesystem>
#include <string>

struct Messenger;

/// Downloads a message's picture once and keeps it in a file in the data folder.
namespace ImageSaver {

/// Shows the picture, at once if it is cached. A download is dropped when `mon` is gone before it has finished.
void LoadImage(const Messenger& messenger, Ref<Component> mon, Ref<Image> displayImage);
/// Empty when the file is missing or holds no picture.
Sprite LoadImageToFile(const std::string& fileName);
/// Throws when the file cannot be written.
void SaveTextureToFile(const Sprite& texture, const std::string& fileName);
/// Always directly in the data folder, whatever characters the name holds.
std::filesystem::path GetPath(std::string fileName);
void DeleteImage(const Messenger& messenger);

} // namespace ImageSaver
