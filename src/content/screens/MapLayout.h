#pragma once

#include "platform/core/Math.h"

/// Where things lie on the level map, in reference pixels from the middle of its bottom edge (`Anchor::BOTTOM` of
/// `LevelScene::scrollView`).
namespace MapLayout {

inline constexpr int LEVEL_COUNT = 200;
inline constexpr int LEVELS_PER_LAND = 25;

/// The length of road from one level to the next.
inline constexpr float LEVEL_SPACING = 250;
inline constexpr int LEVELS_PER_SPOT = 5;

float Height();
/// The level, with its fraction, at which the road passes a height.
float LevelAt(float y);
/// The middle of the road at a level; between two whole numbers it is between their buttons.
Vec2 RoadAt(float level);
Vec2 LevelPosition(int level);
/// A spot beside the road near a level, with room for something 200 wide that stands on it. The scenery keeps clear
/// of the spot of every fifth level.
Vec2 SpotBeside(int level);

} // namespace MapLayout
