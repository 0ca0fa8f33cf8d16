/*
 * Turns sprites, lines and triangle meshes into calls on the painter. A line takes the longest
 * way: its points become rungs, two neighbouring rungs bound a leg, and each leg is cut into one
 * piece for each repeat of the sprite. The distance stored in the rungs carries the pattern on
 * from one leg to the next.
 */
#include "platform/draw/Renderers.h"

#include "platform/draw/Painter.h"
#include "platform/draw/SpriteData.h"

#include <algorithm>
#include <cmath>

namespace {

/// A cut straight across a line.
struct Rung {
    Vec2 center;
    /// From the centre to the left edge.
    Vec2 side;
    float distance;
};

Vec2 LeftOf(Vec2 direction) { return Normalized({-direction.y, direction.x}); }

/// The side of a rung at a bend: longer than half the width, so that the band keeps its width on both legs.
Vec2 Mitre(Vec2 incoming, Vec2 outgoing, float halfWidth) {
    // The floor of 1/2 on the divisor keeps a side within twice half the width, or a sharp bend
    // would grow a very long spike. At a right angle the divisor is about 0.71 and the side about
    // 1.41 half widths.
    constexpr float LONGEST = 2;
    const Vec2 across = Normalized(LeftOf(incoming) + LeftOf(outgoing));
    return across * halfWidth / std::max(glm::dot(across, LeftOf(outgoing)), 1 / LONGEST);
}

std::vector<Rung> RungsAlong(std::vector<Vec2> points, bool closed, float width) {
    if (closed && !points.empty()) points.push_back(points.front());
    // Equal neighbours would make a leg without length, which has no direction to normalise. This
    // runs after closing, so a closed line whose last point already equals its first gets no empty
    // leg either.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return {};

    const size_t legs = points.size() - 1;
    const auto leg = [&points](size_t index) { return points[index + 1] - points[index]; };
    std::vector<Rung> rungs;
    float distance = 0;
    for (size_t i = 0; i <= legs; ++i) {
        // An open end uses its only leg as both directions, which cuts it off square. A closed
        // line takes the leg from its other end instead, so the first and last rungs coincide and
        // the seam is mitred like any bend.
        const Vec2 incoming = i > 0 ? leg(i - 1) : leg(closed ? legs - 1 : 0);
        const Vec2 outgoing = i < legs ? leg(i) : leg(closed ? 0 : legs - 1);
        if (i > 0) distance += glm::length(incoming);
        rungs.push_back({points[i], Mitre(incoming, outgoing, width / 2), distance});
    }
    return rungs;
}

/// Paints one leg, over which the sprite runs from `start` to `end`, counted in repeats. A sprite in an atlas cannot
/// wrap round, so each repeat is a piece of its own.
void PaintLeg(Painter& painter, const Sprite& sprite, const Rung& from, const Rung& to, float start, float end) {
    if (end <= start) return;
    // A leg from 0.5 to 2.25 is painted as 0.5 to 1, 1 to 2 and 2 to 2.25. Rounding down rather
    // than towards zero matters for a negative start: -0.25 belongs to repeat -1 and shows the
    // sprite from 0.75 on.
    for (auto repeat = static_cast<int>(std::floor(start)); static_cast<float>(repeat) < end; ++repeat) {
        const auto origin = static_cast<float>(repeat);
        const auto corner = [&](float along, float side) {
            const float share = (along - start) / (end - start);
            return Polygon::Corner{Lerp(from.center + from.side * side, to.center + to.side * side, share),
                                   {along - origin, (side + 1) / 2}};
        };
        const float first = std::max(start, origin);
        const float last = std::min(end, origin + 1);
        painter.PaintTriangle(sprite, {corner(first, -1), corner(last, -1), corner(last, 1)});
        painter.PaintTriangle(sprite, {corner(first, -1), corner(last, 1), corner(first, 1)});
    }
}

} // namespace

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
    if (size) {
        // The rectangle is laid out around the pivot, so flipping, which scales about the origin,
        // mirrors the sprite about its pivot and leaves that point in place.
        const Vec2 pivot = sprite.Data()->pivot;
        painter.PaintSliced(sprite, {-pivot * *size, (1.f - pivot) * *size}, Affine::From(Vec2(0), 0, flip));
    } else {
        painter.PaintSprite(sprite, Affine::From(Vec2(0), 0, flip * painter.UnitsPerPixel()));
    }
}

void LineRenderer::Draw(Painter& painter) {
    const std::vector<Rung> rungs = RungsAlong(points, closed, width);
    if (rungs.empty()) return;
    if (inWorldSpace) painter.UseWorldSpace();

    const bool repeats = repeatLength > 0;
    // Without repeats the whole length is one period, so the legs together run from 0 to 1. It is
    // above 0 here because equal neighbours were removed. With a repeat length of 2 and a scroll
    // of 5 the shift is 1, and a rung at distance 3 falls on repeat 1.
    const float period = repeats ? repeatLength : rungs.back().distance;
    const float shift = repeats ? std::fmod(scroll, repeatLength) : 0;
    for (size_t i = 1; i < rungs.size(); ++i) {
        PaintLeg(painter, sprite, rungs[i - 1], rungs[i], (rungs[i - 1].distance - shift) / period,
                 (rungs[i].distance - shift) / period);
    }
}

void MeshRenderer::Draw(Painter& painter) {
    const auto corner = [this](size_t index) {
        const int vertex = triangles[index];
        return Polygon::Corner{vertices.at(vertex), uvs.empty() ? Vec2(0.5f) : uvs.at(vertex)};
    };
    // One or two numbers left over at the end make no triangle and are passed over. A vertex
    // number out of range throws from `at`.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        painter.PaintTriangle(sprite, {corner(i), corner(i + 1), corner(i + 2)});
    }
}
