/*
 * Builds, inverts and bounds the flat transforms, with guards where a length or determinant is too
 * small to divide by.
 */
#include "platform/core/Math.h"

#include <cmath>

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Vec2 Affine::Unmap(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < 1e-20f) return Vec2(0);
    const Vec2 d = p - origin;
    // Cramer's rule for the two axis weights that add up to `d`.
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute axes add up to the full extent: a unit square turned by 45 degrees gets a box about
    // 1.41 wide and high.
    return Rect::Around(*this * rect.Center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}
