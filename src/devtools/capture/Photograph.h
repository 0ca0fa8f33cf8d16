#pragma once

#include <filesystem>
#include <string>

class Sprite;

/// Objects with this tag are left out of the capture tools' pictures.
inline constexpr const char* DEVELOPER_OVERLAY_TAG = "DeveloperOverlay";

/// Writes the screen into a PNG file, making its folder if need be. Throws when it cannot.
void Photograph(const std::filesystem::path& file);

/// A sprite's name without its folder, as it can stand in a file name.
std::string ShortNameOf(const Sprite& sprite);
