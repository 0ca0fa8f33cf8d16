// Queries and log dumps for whoever is working on the board or on a level. The game itself needs none of them.

#include "board/engine/BoardHelpers.h"

#include "platform/draw/Renderers.h"

#include <algorithm>
#include <cmath>

using namespace BoardHelpers;

namespace {

// Reports on the state of the board through the log, a drawing of coloured dots, or a returned
// value. The column queries build on the same FindBottom, CanFall and CanPlaceCandy that the
// falling itself uses, so their answers follow its rules.
constexpr float COLUMN_DOT_RADIUS = 0.2f;
constexpr int COLUMN_DOT_CORNERS = 12;

void LogCells(const GameBoard::Column& column) {
    for (const Vec2i cell : column) Log::Info(fmt::format("({}, {})", cell.x, cell.y));
}

void AddDot(Ref<Object> parent, Vec2 position, Color color) {
    const Ref<Object> dot = parent->AddChild("Dot");
    dot->SetPosition(position);
    const auto mesh = dot->Add<MeshRenderer>();
    mesh->color = color;
    mesh->sorting = Sorting("AboveGem");
    // The corners lie on the rim and the triangles fan out from corner 0, so there is no centre
    // vertex. Twelve corners, 30 degrees apart, give ten triangles, from {0, 1, 2} to {0, 10, 11}.
    for (int corner = 0; corner < COLUMN_DOT_CORNERS; ++corner) {
        const float angle = 360 * RADIANS_PER_DEGREE * static_cast<float>(corner) / COLUMN_DOT_CORNERS;
        mesh->vertices.push_back(Vec2(std::cos(angle), std::sin(angle)) * COLUMN_DOT_RADIUS);
        if (corner >= 2) mesh->triangles.insert(mesh->triangles.end(), {0, corner - 1, corner});
    }
}

} // namespace

void GameBoard::LogFallingColumns() const {
    if (!Log::IsEnabled()) return;
    for (const Column& column : fallingColumns) {
        Log::Info("COL: ");
        LogCells(column);
    }
    Log::Info(fmt::format("Falling Columns Count: {}", fallingColumns.size()));
}

Ref<Object> GameBoard::DrawFallingColumns() {
    const Ref<Object> drawing = Object::Create("FallingColumns");
    // The two lists may differ in length. Columns without a colour of their own are not drawn.
    for (size_t index = 0; index < std::min(fallingColumns.size(), fallingColors.size()); ++index) {
        for (const Vec2i cell : fallingColumns[index]) {
            AddDot(drawing, GetTilePosition(cell.x, cell.y), fallingColors[index]);
        }
    }
    return drawing;
}

void GameBoard::ShowCanSwap() { Log::Info(fmt::format("Swaps Count: {}", DetectPossibleSwaps().size())); }

void GameBoard::CheckCorrectTilePosition() const {
    for (const Ref<Object> tile : tiles) {
        if (tile && !IsOnGrid(tile)) Log::Error("Wrong position Tile: " + tile->name);
    }
    Log::Info("End Check Correct position Tiles");
}

void GameBoard::ShowTestFindBottoom() const {
    const Column& column = fallingColumns.at(1);
    LogCells(column);
    // A cell that is not in the column gives place equal to its size. FindBottom then starts past
    // the end and finds nothing.
    const auto place = static_cast<size_t>(std::find(column.begin(), column.end(), TEST_POS) - column.begin());
    Log::Info(Spelled(FindBottom(column, place + 1).has_value()));
}

// Counts free cells from the top down to the first piece that cannot fall. With a free cell, a
// loose piece, a free cell and then a stuck piece, the answer is 2, whatever lies below.
int GameBoard::GetNeedCandyForCol(int col) const {
    int count = 0;
    for (int y = 0; y < level->height && (!GetTile(col, y) || CanFall(GetTile(col, y))); ++y) {
        if (CanPlaceCandy(col, y)) ++count;
    }
    return count;
}

// Gives the row that a piece at (i, j) would drop to within its own board column, ignoring
// portals, or -1 if it cannot move. From row 2, with a hole at row 3, free cells at 4 and 5 and a
// piece at 6, the answer is 5.
int GameBoard::FindFallingBottom(int i, int j) const {
    Column below;
    for (int y = j + 1; y < level->height; ++y) {
        if (!IsHole(i, y)) below.emplace_back(i, y);
    }
    const auto bottom = FindBottom(below, 0);
    return bottom ? below[*bottom].y : -1;
}

// Takes the first match in the order of the level's list, which need not be the topmost one.
// GetTeleportCol searches by row instead.
const TeleportData* GameBoard::FindTeleportAtCol(int column) const {
    for (const TeleportData& end : level->teleports) {
        if (end.x == column) return &end;
    }
    return nullptr;
}

const TeleportData* GameBoard::GetTeleportCol(int col) const {
    for (int y = 0; y < level->height; ++y) {
        if (const TeleportData* end = GetTeleportData(col, y)) return end;
    }
    return nullptr;
}
