#pragma once

#include "platform/core/Math.h"

#include <array>
#include <initializer_list>

/// The points on one side of a straight line.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;

    /// The four whose common part is `rect`.
    static std::array<HalfPlane, 4> Around(const Rect& rect);
    HalfPlane Opposite() const { return {point, -inward}; }
};

/// A convex piece of a texture. Clips, masks and fills cut these, so that none of them costs a draw call.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon() = default;
    Polygon(std::initializer_list<Corner> outline);
    static Polygon Quad(const Rect& area, Vec2 uvBottomLeft = {}, Vec2 uvTopRight = {});

    bool IsEmpty() const { return count < 3; }
    int Count() const { return count; }
    const Corner& operator[](int index) const { return corners[index]; }
    Rect Bounds() const;

    void Map(const Affine& transform);
    Polygon Inside(const HalfPlane& plane) const;

private:
    /// Each cut adds one corner at most: this is room for a quad that is filled, clipped and masked.
    static constexpr int MOST_CORNERS = 16;

    void Add(const Corner& corner);

    std::array<Corner, MOST_CORNERS> corners;
    int count = 0;
};
