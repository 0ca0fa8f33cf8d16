#pragma once

#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"

#include <optional>
#include <vector>

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite picture = {}, Sorting place = {}) : sprite(std::move(picture)) { sorting = place; }

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    /// Stretches the sprite to this size, keeping its borders, instead of showing it at its own.
    std::optional<Vec2> size;

    void Draw(Painter& painter) override;
};

/// An upright rectangle around its object that hides, or alone shows, the drawables whose `masking` asks for it.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Vec2 maskSize) : size(maskSize) {}

    /// In the object's own space.
    Vec2 size;
};

/// A band of even width through points.
class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    /// The points and the width are those of the world, not of the object's own space.
    bool inWorldSpace = false;
    bool closed = false;
    float width = 0.1f;
    /// Laid along the line, its height across it; a plain colour when empty.
    Sprite sprite;
    /// The length after which the sprite repeats; 0 stretches it over the whole line.
    float repeatLength = 0;
    /// Shifts a repeating sprite along the line, as flowing water needs.
    float scroll = 0;

    void Draw(Painter& painter) override;
};

/// Triangles in the object's own space.
class MeshRenderer : public Drawable {
public:
    std::vector<Vec2> vertices;
    /// For each vertex its point of the sprite, as fractions from the bottom left. May be empty without a sprite.
    std::vector<Vec2> uvs;
    /// Three vertex numbers for each triangle.
    std::vector<int> triangles;
    Sprite sprite;

    void Draw(Painter& painter) override;
};
