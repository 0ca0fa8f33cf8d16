/*
 * Builds small convex outlines that carry texture coordinates, and cuts them along straight lines.
 * Corners enter only through `Add`, which keeps the fixed array and `count` in step. `Map` moves
 * the corners in place, while `Inside` leaves its polygon alone and returns the part that remains.
 */
#include "platform/draw/Polygon.h"

std::array<HalfPlane, 4> HalfPlane::Around(const Rect& rect) {
    return {{{rect.min, {1, 0}}, {rect.max, {-1, 0}}, {rect.min, {0, 1}}, {rect.max, {0, -1}}}};
}

Polygon::Polygon(std::initializer_list<Corner> outline) {
    for (const Corner& corner : outline) Add(corner);
}

Polygon Polygon::Quad(const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight) {
    return {{area.min, uvBottomLeft},
            {{area.max.x, area.min.y}, {uvTopRight.x, uvBottomLeft.y}},
            {area.max, uvTopRight},
            {{area.min.x, area.max.y}, {uvBottomLeft.x, uvTopRight.y}}};
}

// Needs at least one corner, since the first one is the starting box.
Rect Polygon::Bounds() const {
    Rect bounds{corners[0].position, corners[0].position};
    for (int i = 1; i < count; ++i) {
        bounds = {glm::min(bounds.min, corners[i].position), glm::max(bounds.max, corners[i].position)};
    }
    return bounds;
}

void Polygon::Map(const Affine& transform) {
    for (int i = 0; i < count; ++i) corners[i].position = transform * corners[i].position;
}

Polygon Polygon::Inside(const HalfPlane& plane) const {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % count];
        const float fromDepth = glm::dot(from.position - plane.point, plane.inward);
        const float toDepth = glm::dot(to.position - plane.point, plane.inward);
        if (fromDepth >= 0) kept.Add(from);
        // Both tests are strict, so a corner exactly on the line is kept once above and adds no
        // second point here. Depths of 3 and -1 give a share of 0.75, and `uv` is cut at the same
        // share so that the picture does not shift.
        if ((fromDepth > 0 && toDepth < 0) || (fromDepth < 0 && toDepth > 0)) {
            const float share = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
        }
    }
    return kept;
}

void Polygon::Add(const Corner& corner) {
    if (count < MOST_CORNERS) corners[count++] = corner;
}
