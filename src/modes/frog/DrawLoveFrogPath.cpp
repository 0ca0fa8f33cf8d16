/*
 * Puts one piece on each cell of the path, shaped by the cells before and after it.
 */
#include "modes/frog/DrawLoveFrogPath.h"

#include "board/engine/GameBoard.h"

void DrawLoveFrogPath::DrawPath(const std::vector<FrogData>& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        // Ends are sorted out first, so the neighbours are read only where both exist. A path of
        // one cell gets a single cap.
        const bool isEnd = i == 0 || i + 1 == path.size();
        const Template& piece = isEnd ? StartPath : PieceBetween(path[i - 1], path[i], path[i + 1]);
        piece.Instantiate(object)->SetPosition(GetPosition(path[i]));
    }
}

Vec2 DrawLoveFrogPath::GetPosition(FrogData cell) { return GameBoard::Instance->GetTilePosition(cell.x, cell.y); }

const Template& DrawLoveFrogPath::PieceBetween(FrogData before, FrogData cell, FrogData after) const {
    if (before.x == after.x) return verticleLine;
    if (before.y == after.y) return horiztionLine;
    // From (2,3) through (3,3) to (3,4) the path leads left and down, which gives the top right
    // corner.
    const bool leadsRight = before.x > cell.x || after.x > cell.x;
    const bool leadsDown = before.y > cell.y || after.y > cell.y;
    if (leadsDown) return leadsRight ? cornerTopLeft : cornerTopRight;
    return leadsRight ? cornerBottomLeft : cornerBottomRight;
}
