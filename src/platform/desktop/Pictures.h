#pragma once

#include "platform/draw/Texture.h"

#include <filesystem>

/// Picture files. The functions that read and write may be called from any thread.
namespace Pictures {

/// Makes `Sprite::Decode` and `Sprite::EncodePng` work, for every game of the process.
void InstallCodec();

/// A PNG or JPEG picture of a reasonable size, shrunk to fit `within` unless that is zero. Throws
/// `std::runtime_error`, which tells why, for anything else.
Bitmap Decode(std::string_view bytes, Vec2i within = Vec2i(0));
/// None when the file is missing or holds no such picture.
std::optional<Bitmap> Load(const std::filesystem::path& file);
std::string EncodePng(const Bitmap& bitmap);

} // namespace Pictures
