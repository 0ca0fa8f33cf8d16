#pragma once

#include "board/model/level/Level.h"
#include "platform/core/Math.h"

#include <array>
#include <vector>

/// Questions about the cells of a level record.
namespace LevelExtension {

inline constexpr std::array<Vec2i, 4> neighboorDistances{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

bool IsValidatePosition(const Level& level, Vec2i position);
int GetIndex(const Level& level, Vec2i position);
bool ContainValue(const std::vector<Vec2i>& positions, Vec2i position);
/// Adds `position` and every cell connected to it without crossing a hole.
void GetArea(const Level& level, Vec2i position, std::vector<Vec2i>& result);
/// Biscuits of the middle strength alone do not count.
bool isContainBiscuit(const Level& level);
bool isCollectTeddy(const Level& level);

/// The cells that are a `T`, in cell order.
template <class T> std::vector<const T*> GetTiles(const Level& level) {
    std::vector<const T*> found;
    for (const auto& tile : level.tiles) {
        if (const T* match = tile->As<T>()) found.push_back(match);
    }
    return found;
}

} // namespace LevelExtension
