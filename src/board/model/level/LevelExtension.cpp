/*
 * Works on the cells of a level record, which are stored row after row in one list. A position
 * must therefore pass the bounds check before its index is used, as the area search does for each
 * neighbour.
 */
#include "board/model/level/LevelExtension.h"

#include <algorithm>

namespace LevelExtension {

bool IsValidatePosition(const Level& level, Vec2i position) {
    return position.x >= 0 && position.x < level.width && position.y >= 0 && position.y < level.height;
}

// With a width of 9, the cell (2, 3) has index 2 + 3 * 9 = 29.
int GetIndex(const Level& level, Vec2i position) { return position.x + position.y * level.width; }

bool ContainValue(const std::vector<Vec2i>& positions, Vec2i position) {
    return std::ranges::find(positions, position) != positions.end();
}

void GetArea(const Level& level, Vec2i position, std::vector<Vec2i>& result) {
    // `result` doubles as the record of visited cells, and this test is what ends the recursion.
    if (ContainValue(result, position)) return;
    result.push_back(position);
    for (const Vec2i step : neighboorDistances) {
        const Vec2i neighbour = position + step;
        if (IsValidatePosition(level, neighbour) && !level.tiles[GetIndex(level, neighbour)]->IsHole()) {
            GetArea(level, neighbour, result);
        }
    }
}

bool isContainBiscuit(const Level& level) {
    return std::ranges::any_of(level.tiles, [](const auto& cell) {
        return cell->belowElement == ElementType::Biscuit3 || cell->belowElement == ElementType::Biscuit1;
    });
}

bool isCollectTeddy(const Level& level) { return level.ContainGoal<CollectAllTeddiesGoal>(); }

} // namespace LevelExtension
