#pragma once

#include "foundation/Forward.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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
/// The opening deal and every shuffle recolour candies out of lines among the plain colours.
inline constexpr int MIN_PLAIN_COLORS = 3;
/// The most cells on which pieces move, for a board of three colours and one of four. Refills of few colours on many
/// cells make new lines about as fast as the cascade clears them, and the player waits long or for ever.
inline constexpr int MOST_CELLS_OF_THREE_COLORS = 25;
inline constexpr int MOST_CELLS_OF_FOUR_COLORS = 63;
/// The goal bar gives each goal widget an animal of its own kind, and there are six kinds; it holds six widgets side by
/// side, five at their full size and a sixth by making them all a little smaller. Goals without a widget do not count.
inline constexpr int MAX_GOAL_WIDGETS = 6;
/// The most moves, health or things to collect.
inline constexpr int MAX_AMOUNT = 1'000'000;
/// The highest score a star may ask for: far above any play, and far below where the score stops growing.
inline constexpr int MAX_STAR_SCORE = 100'000'000;

/// The fewest colours, boss items included, that a board of this many cells on which pieces move must deal.
int FewestColors(int cells);

/// Brings the refill's chances within 0 to 100, as the refill reads them: below 0 never, above 100 every time.
/// Returns a line for each chance that was moved, as "member: 500 reads as 100".
std::vector<std::string> ReadChances(Level& level);

/// The first fault found, as "member: what is wrong with it".
std::optional<std::string> FindFault(const Level& level);

} // namespace LevelCheck
