#pragma once

#include "platform/draw/Texture.h"

#include <filesystem>

/// Picture files. The functions that read and write may be called from any thread.
namespace Pictures {

/// Makes `Sprite::Decode` and `Sprite::EncodePng` work, for every game of the process.
void InstallCodec();

/// None for anything but a PNG or JPEG picture of a reasonable size.
std::optional<Bitmap> Decode(std::string_view bytes);
std::optional<Bitmap> Load(const std::filesystem::path& file);
std::string EncodePng(const Bitmap& bitmap);

} // namespace Pictures
