/*
 * Tests and reshapes closed polygons, and holds small helpers for angles and screen visibility.
 * offsetLine asks IsPointInPolygon which way to move each corner. Smooth first drops
 * near-duplicate points through RemoveDulicapte, then keeps the right-angled corners; both steps
 * rest on the tolerance in IsSame.
 */
#include "foundation/Geometry.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/objects/Object.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace Utils {

bool IsPointInPolygon(const std::vector<Vec2>& polygon, Vec2 position) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + polygon.size() - 1) % polygon.size()];
        // An edge counts only when its ends lie on different sides of the point's height. An end
        // at exactly that height counts as above, so a vertex shared by two edges is not crossed
        // twice, and the division below never meets a zero.
        if ((a.y < position.y) == (b.y < position.y)) continue;
        const float crossing = a.x + (position.y - a.y) / (b.y - a.y) * (b.x - a.x);
        // In a square from (0, 0) to (4, 4), the point (2, 2) has crossings at x 0 and 4; only the
        // first lies to its left, so one flip leaves it inside.
        if (crossing < position.x) inside = !inside;
    }
    return inside;
}

std::vector<Vec2> offsetLine(const std::vector<Vec2>& positions, bool isInside, float offset) {
    const size_t count = positions.size();
    std::vector<Vec2> moved;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = positions[i];
        const Vec2 toNext = Normalized(positions[(i + 1) % count] - corner);
        const Vec2 toPrevious = Normalized(positions[(i + count - 1) % count] - corner);
        const Vec2 shift = (toNext + toPrevious) * offset;
        // The shift points inwards at a convex corner and outwards at a reflex one, so the test
        // picks the sign. For corner (0, 0) with neighbours (4, 0) and (0, 4) and offset 1, the
        // shift is (1, 1).
        moved.push_back(IsPointInPolygon(positions, corner + shift) == isInside ? corner + shift : corner - shift);
    }
    return moved;
}

} // namespace Utils

namespace SmootherLines {

bool IsSame(float a, float b) {
    constexpr float TOLERANCE = 0.01f;
    return std::abs(a - b) < TOLERANCE;
}

std::vector<Vec2> RemoveDulicapte(const std::vector<Vec2>& positions) {
    std::vector<Vec2> kept;
    for (const Vec2 position : positions) {
        if (!ListExtensionTmp::IsExistValue(kept, position)) kept.push_back(position);
    }
    return kept;
}

std::vector<Vec2> Smooth(const std::vector<Vec2>& positions) {
    Log::Info(fmt::format("Start Smooth: {}", positions.size()));
    const std::vector<Vec2> points = RemoveDulicapte(positions);
    Log::Info(fmt::format("Dublicate Smooth: {}", points.size()));

    std::vector<Vec2> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 middle = points[(i + 1) % points.size()];
        const Vec2 in = middle - points[i];
        const Vec2 out = points[(i + 2) % points.size()] - middle;
        const float dot = glm::dot(Normalized(in), Normalized(out));
        Log::Info(fmt::format("Dot: {}", dot));
        // Perpendicular unit vectors have a dot product of 0. The checks on `in` and `out` reject
        // edges without length, as when a single point is left.
        if (IsSame(dot, 0) && in != Vec2(0) && out != Vec2(0)) corners.push_back(middle);
    }
    Log::Info(fmt::format("End Smooth: {}", corners.size()));
    return corners;
}

} // namespace SmootherLines

bool ListExtensionTmp::IsExistValue(const std::vector<Vec2>& list, Vec2 element) {
    return std::ranges::any_of(list, [element](Vec2 point) {
        return SmootherLines::IsSame(point.x, element.x) && SmootherLines::IsSame(point.y, element.y);
    });
}

float AngleUtil::ToAngle(Vec2 vector) { return std::atan2(vector.y, vector.x) / RADIANS_PER_DEGREE; }

void TransformUtil::RotateWithDirection(Ref<Object> object, Vec2 direction, float angleSprite) {
    const float angle = AngleUtil::ToAngle(direction);
    Log::Info(fmt::format("Z: {}", angle));
    // A picture drawn pointing up (90) and sent along (-1, 0), which is 180 degrees, is rotated to
    // 90.
    object->SetRotation(angle - angleSprite);
}

namespace RendererExtensions {

int CountCornersVisibleFrom(Ref<Object> rectangle) {
    const Rect view = Screen::View();
    const auto isInView = [&view](Vec2 corner) { return view.Contains(corner); };
    return static_cast<int>(std::ranges::count_if(rectangle->WorldCorners(), isInView));
}

bool IsVisibleFrom(Ref<Object> rectangle) { return CountCornersVisibleFrom(rectangle) > 0; }

bool IsFullyVisibleFrom(Ref<Object> rectangle) { return CountCornersVisibleFrom(rectangle) == 4; }

} // namespace RendererExtensions
