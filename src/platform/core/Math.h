#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <numbers>

/// A point or direction. The world is flat: x runs right and y up.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

/// The value at `t` on the line through `from` and `to`; `t` may lie outside 0 to 1.
constexpr float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The direction of `vector` with length 1, or zero for a vector too short to have one.
Vec2 Normalized(Vec2 vector);

/// An upright rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Maps points of one space into another: scaling, turning and moving in one.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 operator*(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }
    /// The point that maps to `p`; zero where the space has been scaled to nothing.
    Vec2 Unmap(Vec2 p) const;
    /// The upright rectangle around the mapped corners of `rect`.
    Rect Bounds(const Rect& rect) const;
};
