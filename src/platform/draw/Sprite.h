#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

struct Bitmap;
struct SpriteData;

/// A picture: a cheap handle that may be empty. Its size is known without a window.
class Sprite {
public:
    Sprite() = default;
    /// The baked sprite of this name, such as "pieces/Blue", or the one that the resource "sprite_aliases" gives
    /// that name to. A name that is neither is reported as an error and gives an empty sprite.
    explicit Sprite(std::string_view name);
    static bool Exists(std::string_view name);

    /// The picture in a PNG or JPEG file's bytes; empty when they are no such picture or it is unreasonably large.
    static Sprite Decode(std::string bytes, Vec2 pivot = Vec2(0.5f));
    /// A picture of pixels decoded elsewhere. Main thread only.
    static Sprite FromPixels(Bitmap bitmap, Vec2 pivot = Vec2(0.5f));
    /// The picture of a decoded sprite as the bytes of a PNG file.
    std::string EncodePng() const;

    const std::string& Name() const;
    /// In reference pixels.
    Vec2 Size() const;
    /// In world units.
    Vec2 WorldSize() const;
    const SpriteData* Data() const { return data.get(); }

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    std::shared_ptr<const SpriteData> data;
};
