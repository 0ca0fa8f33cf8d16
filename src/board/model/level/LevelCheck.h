#pragma once

#include "foundation/Forward.h"

#include <algorithm>
#include <optional>
#include <string>

/// Keeps levels that the board could not play away from it. Whether a level can be won is its author's business,
/// as long as its goals ask only for what its file provides.
namespace LevelCheck {

/// The most columns and rows of a board: as many as the reference screen shows whole, across its width and between
/// the display at the top and the booster bar.
inline constexpr int MAX_WIDTH = 9;
inline constexpr int MAX_HEIGHT = 10;
inline constexpr int MAX_SIDE = std::max(MAX_WIDTH, MAX_HEIGHT);
inline constexpr int MAX_PORTAL_PAIRS = 5;
/// A bomb shows its count as one digit.
inline constexpr int MAX_BOMB_COUNT = 9;
/// The fewest plain colours to deal. With fewer, the refills of an open board make new lines faster than the
/// cascade clears them, and it never comes to rest.
inline constexpr int MIN_COLORS = 4;
/// The most moves, health or things to collect.
inline constexpr int MAX_AMOUNT = 1'000'000;

/// The first fault found, as "member: what is wrong with it".
std::optional<std::string> FindFault(const Level& level);

} // namespace LevelCheck
