#pragma once

#include "board/model/level/LevelExtension.h"

#include <algorithm>
#include <functional>

/// What goals need to know of their level and of their widgets on the display.
namespace GoalUtils {

/// The cells that have this layer above or below their piece.
int GetElementInLevel(const Level& level, ElementType type);

/// The cells that are a `T` and pass the test, if there is one.
template <class T> int GetTileNumberInLevel(const Level& level, std::function<bool(const T&)> test = {}) {
    const std::vector<const T*> tiles = LevelExtension::GetTiles<T>(level);
    return static_cast<int>(std::ranges::count_if(tiles, [&](const T* tile) { return !test || test(*tile); }));
}

/// The widget of the first goal that counts this kind, or empty.
Ref<GoalUiElement> GetComonSpecialCandyPosition(ComonSpecialCandyType type);
Ref<GoalUiElement> GetMatchSpecialCandyPosition(MatchSpecialCandyGoalType type);

} // namespace GoalUtils
