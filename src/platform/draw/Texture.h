#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Pixels in rows from the top, four bytes each: red, green, blue and straight alpha.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    Bitmap() = default;
    explicit Bitmap(Vec2i pixels) : size(pixels), bytes(static_cast<size_t>(pixels.x) * pixels.y * CHANNELS) {}

    /// Bytes in a row.
    int Pitch() const { return size.x * CHANNELS; }

    Vec2i size{0};
    std::vector<uint8_t> bytes;
};

/// A sheet of pixels that triangles are cut from. Whoever draws keeps the graphics card's copy.
struct Texture {
    /// Tells it from every other; for an atlas page, the name of its file.
    std::string name;
    /// Empty for an atlas page, which is read only when it is drawn.
    Bitmap pixels;
};

/// Reads and writes picture files. A program without the desktop back end has none.
struct PictureCodec {
    /// Shrinks the picture to fit `within` unless that is zero. Throws `std::runtime_error` telling why the bytes are
    /// no picture that can be shown.
    Bitmap (*decode)(std::string_view bytes, Vec2i within) = nullptr;
    std::string (*encodePng)(const Bitmap& bitmap) = nullptr;

    /// Serves every game of the process.
    static PictureCodec& Installed();
};
