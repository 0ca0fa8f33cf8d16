#pragma once

#include "platform/draw/Texture.h"

#include <memory>
#include <string>

/// What drawing needs to know of a sprite. Lengths are reference pixels.
struct SpriteData {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// Where its bottom left and top right corners lie on the texture, as fractions from the texture's top left.
    Vec2 uvBottomLeft{0, 1}, uvTopRight{1, 0};
    Vec2 size{0};
    /// A fraction from the bottom left.
    Vec2 pivot{0.5f};
    /// The edges that keep their size when it is stretched.
    Vec2 borderBottomLeft{0}, borderTopRight{0};

    /// The point of the texture under a point of the sprite, given as a fraction from its bottom left.
    Vec2 Uv(Vec2 fraction) const { return glm::mix(uvBottomLeft, uvTopRight, fraction); }
    Rect AroundPivot() const { return {-pivot * size, (1.f - pivot) * size}; }
};
