/*
 * Turns polygons into lines with rounded corners and can mark points with dots. The overload of
 * CreateLine with `loop` last rounds the polygon, keeps the result in `smoothPositions` and passes
 * it to the other overload, which fills a fresh instance of the prefab. DrawDotLine stands apart
 * from both and marks whatever points it is handed.
 */
#include "modes/lines/DrawLinePathController.h"

#include <algorithm>

namespace {

/// The point `distance` from `corner` on its side to `neighbour`, or `neighbour` when the side is shorter than that.
Vec2 Along(Vec2 corner, Vec2 neighbour, float distance) {
    const float side = glm::distance(corner, neighbour);
    // With a side of 2 and a distance of 0.3 the share is 0.15. A side of no length takes the
    // first branch when the distance is 0 or more, so it is not divided by.
    return side <= distance ? neighbour : Lerp(corner, neighbour, std::max(0.f, distance) / side);
}

} // namespace

std::array<Vec2, 4> DrawLinePathController::GetSquarePositions(Vec2 center, float width) {
    const float half = width / 2;
    return {center + Vec2(-half, half), center + Vec2(half, half), center + Vec2(half, -half),
            center + Vec2(-half, -half)};
}

Ref<LineRenderer> DrawLinePathController::CreateLine(std::vector<Vec2>& positions, bool loop) {
    smoothPositions = RoundedPositions(positions);
    return CreateLine(loop, smoothPositions);
}

Ref<LineRenderer> DrawLinePathController::CreateLine(bool loop, const std::vector<Vec2>& positions) const {
    const auto line = lineRenderPrefab.Instantiate()->Get<LineRenderer>();
    line->points = positions;
    line->closed = loop;
    return line;
}

std::vector<Vec2> DrawLinePathController::RoundedPositions(std::vector<Vec2>& positions) const {
    // An empty polygon has no first points to close it with.
    if (positions.empty()) return {};
    // The loop reads three neighbouring points at a time, so the first two must follow the last
    // for the closing corners. A square grows from 4 points to 6 and gives 4 corners. The caller's
    // vector keeps the additions, so passing it again adds two more.
    positions.push_back(positions[0]);
    positions.push_back(positions[1]);
    std::vector<Vec2> rounded;
    for (size_t i = 0; i + 2 < positions.size(); ++i) {
        const Vec2 corner = positions[i + 1];
        const Vec2 start = Along(corner, positions[i], radius);
        const Vec2 end = Along(corner, positions[i + 2], radius);
        // A quadratic curve from `start` to `end`, pulled towards the corner. `t` stops short of
        // 1, so `end` itself is not added: with `smooth` at 32 the last point is at 31/32, and a
        // square yields 128 points.
        for (int step = 0; step < smooth; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(smooth);
            rounded.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
        }
    }
    return rounded;
}

void DrawLinePathController::DrawDotLine(const std::vector<Vec2>& positions, Color color, int order) const {
    if (!isShowVextexs) return;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Ref<Object> dot = dotPrefab.Instantiate();
        dot->name = "Dot " + std::to_string(i + 1);
        dot->SetPosition(positions[i]);
        dot->Get<SpriteRenderer>()->color = color;
        dot->Get<SpriteRenderer>()->sorting.SetOrder(order);
    }
}
