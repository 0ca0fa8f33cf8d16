#include "content/screens/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The road comes in from below the map and runs on into the clouds, so it reaches beyond the levels at both ends.
constexpr float FIRST_LEVEL = -2;
constexpr float LAST_LEVEL = MapLayout::LEVEL_COUNT + 8;
constexpr float START_HEIGHT = -40;
constexpr float POINTS_PER_LEVEL = 10;
constexpr float SKY_ABOVE_LAST_LEVEL = 900;

/// Two waves, so that no two bends are alike. It stays clear of the buttons at the screen's edges.
float SwayAt(float y) { return 235 * std::sin(y / 185 + 3) + 50 * std::sin(y / 431 + 1); }

/// Points at even distances along the road.
std::vector<Vec2> TraceRoad() {
    constexpr float STEP = MapLayout::LEVEL_SPACING / POINTS_PER_LEVEL;
    std::vector<Vec2> points(static_cast<size_t>((LAST_LEVEL - FIRST_LEVEL) * POINTS_PER_LEVEL) + 1);
    float y = START_HEIGHT;
    for (Vec2& point : points) {
        point = {SwayAt(y), y};
        y += STEP / std::hypot(1.f, SwayAt(y + 1) - point.x);
    }
    return points;
}

const std::vector<Vec2>& Road() {
    static const std::vector<Vec2> road = TraceRoad();
    return road;
}

} // namespace

float MapLayout::Height() { return LevelPosition(LEVEL_COUNT).y + SKY_ABOVE_LAST_LEVEL; }

float MapLayout::LevelAt(float y) {
    const auto above = std::ranges::lower_bound(Road(), y, {}, [](Vec2 point) { return point.y; });
    return FIRST_LEVEL + static_cast<float>(above - Road().begin()) / POINTS_PER_LEVEL;
}

Vec2 MapLayout::RoadAt(float level) {
    const float index = (std::clamp(level, FIRST_LEVEL, LAST_LEVEL) - FIRST_LEVEL) * POINTS_PER_LEVEL;
    const size_t before = std::min(static_cast<size_t>(index), Road().size() - 2);
    return Lerp(Road()[before], Road()[before + 1], index - static_cast<float>(before));
}

Vec2 MapLayout::LevelPosition(int level) { return RoadAt(static_cast<float>(level)); }

Vec2 MapLayout::SpotBeside(int level) {
    const Vec2 button = LevelPosition(level);
    return button + Vec2(button.x > 0 ? -320 : 320, -90);
}
