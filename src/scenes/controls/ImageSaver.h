#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

#include <filesystem>
#include <string>

struct Messenger;

/// Downloads a message's picture once and keeps it in a file in the data folder, at the size it is shown at.
namespace ImageSaver {

/// Shows the picture in a later frame, unpacked away from the frames. It is dropped when `mon` is gone by then.
void LoadImage(const Messenger& messenger, Ref<Component> mon, Ref<Image> displayImage);
/// Always directly in the data folder, whatever characters the name holds.
std::filesystem::path GetPath(std::string fileName);
/// Removes the kept picture as every file is removed: never through a link, and not while writes are barred from the
/// data folder, when it is named and left.
void DeleteImage(const Messenger& messenger);

} // namespace ImageSaver
