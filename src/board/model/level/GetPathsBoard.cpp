/*
 * Splits a board into its connected areas and traces the closed lines around each.
 * `GetListPathBoard` scans the cells and floods every area not yet found, and each resulting path
 * can then go to `GetLineFromPath`, which keeps the cell edges that no two cells share and chains
 * them into loops. The geometry compares points with a tolerance, so the cell size has to be well
 * above `XapXi0` and has to agree with the spacing of the positions from `GetCellPosition`.
 */
#include "board/model/level/GetPathsBoard.h"

#include "board/engine/GameBoard.h"
#include "board/model/level/LevelExtension.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

using BoardLine = GetPathsBoard::BoardLine;

// Corners are computed from the centres of different cells, so the same corner can differ by a
// rounding error; an exact comparison could miss it.
bool IsSamePoint(Vec2 a, Vec2 b) { return glm::distance(a, b) < BoardLine::XapXi0; }

/// Takes the first edge of the pool, and those that follow it round to its start.
GetPathsBoard::Polyline TakeLoop(std::vector<BoardLine>& pool) {
    // The pool must not be empty, which the loop in `GetLineFromPath` ensures.
    GetPathsBoard::Polyline loop{pool.front().startPos, pool.front().endPos};
    pool.erase(pool.begin());
    while (!IsSamePoint(loop.back(), loop.front())) {
        const Vec2 tip = loop.back();
        const auto next = std::ranges::find_if(pool, [tip](const BoardLine& edge) {
            return IsSamePoint(edge.startPos, tip) || IsSamePoint(edge.endPos, tip);
        });
        // Around whole cells an even number of edges meets at every corner, so a chain can only
        // end at its start; getting here means that the corners do not line up.
        if (next == pool.end()) throw std::runtime_error("not find next line");
        // An edge may be found by its end, so it is turned to run on from the tip.
        if (!IsSamePoint(next->startPos, tip)) std::swap(next->startPos, next->endPos);
        // Both ends are stored, so each corner between two edges appears twice. The copy comes
        // before the erase, which invalidates `next`.
        loop.insert(loop.end(), {next->startPos, next->endPos});
        pool.erase(next);
    }
    return loop;
}

} // namespace

bool BoardPath::isContain(Vec2i position) const { return LevelExtension::ContainValue(positions, position); }

void BoardPath::Log() const {
    Log::Info(fmt::format("Path count:  {}", positions.size()));
    for (const Vec2i position : positions) Log::Info(fmt::format("({}, {})", position.x, position.y));
}

bool BoardLine::operator==(const BoardLine& other) const {
    return (IsSamePoint(startPos, other.startPos) && IsSamePoint(endPos, other.endPos)) ||
           (IsSamePoint(startPos, other.endPos) && IsSamePoint(endPos, other.startPos));
}

std::string BoardLine::ToString() const {
    return fmt::format("({}, {}) - ({}, {})", startPos.x, startPos.y, endPos.x, endPos.y);
}

std::vector<BoardPath> GetPathsBoard::GetListPathBoard() const {
    std::vector<BoardPath> paths;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Vec2i cell{x, y};
            if (isHole(cell)) continue;
            // A cell of an earlier area is skipped, so each area is found once, from its first
            // cell. On a board of 3 by 1 with a hole at x = 1, the cells (0, 0) and (2, 0) give
            // two paths.
            if (std::ranges::any_of(paths, [cell](const BoardPath& path) { return path.isContain(cell); })) continue;
            GetPatch(cell, paths.emplace_back());
            paths.back().Log();
        }
    }
    return paths;
}

// Depth-first flood. The cell is added before its neighbours are visited; otherwise two neighbours
// would call each other without end. The depth can reach the number of cells in the area.
void GetPathsBoard::GetPatch(Vec2i cell, BoardPath& path) const {
    path.AddPosition(cell);
    for (const Vec2i neighbour : GetNeighbour(cell)) {
        if (!path.isContain(neighbour)) GetPatch(neighbour, path);
    }
}

std::vector<Vec2i> GetPathsBoard::GetNeighbour(Vec2i cell) const {
    std::vector<Vec2i> neighbours;
    for (const Vec2i step : LevelExtension::neighboorDistances) {
        const Vec2i next = cell + step;
        // The bounds are tested first, so `isHole` is asked here only about cells within the
        // board.
        if (next.x >= 0 && next.x < width && next.y >= 0 && next.y < height && !isHole(next))
            neighbours.push_back(next);
    }
    return neighbours;
}

std::vector<GetPathsBoard::Polyline> GetPathsBoard::GetLineFromPath(const BoardPath& path) const {
    std::vector<Polyline> loops;
    for (std::vector<BoardLine> pool = UnsharedEdges(path); !pool.empty();) loops.push_back(TakeLoop(pool));
    return loops;
}

// An edge shared by two cells comes up twice, and the second time removes the first. Two adjacent
// cells have 8 edges, of which the shared one goes twice, leaving 6. A ring of 8 cells around a
// hole leaves 16, which form a loop of 12 and one of 4. A cell listed twice in the path would
// cancel its own edges.
std::vector<BoardLine> GetPathsBoard::UnsharedEdges(const BoardPath& path) const {
    static constexpr std::array<Vec2, 4> CORNERS{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
    std::vector<BoardLine> edges;
    for (const Vec2i cell : path.GetPositions()) {
        const Vec2 center = GetCellPosition(cell);
        for (size_t i = 0; i < CORNERS.size(); ++i) {
            const Vec2 nextCorner = CORNERS[(i + 1) % CORNERS.size()];
            const BoardLine edge{center + CORNERS[i] * cellSize, center + nextCorner * cellSize, cell};
            if (std::erase(edges, edge) == 0) edges.push_back(edge);
        }
    }
    return edges;
}

std::string GetPathsBoard::ToString() const { return fmt::format("board width: {}  height: {}", width, height); }

// Needs `GameBoard::Instance` to be set, as does `GetCellPosition`.
bool GetPathsFruitBoard::isHole(Vec2i cell) const { return GameBoard::Instance->IsHole(cell.x, cell.y); }

Vec2 GetPathsFruitBoard::GetCellPosition(Vec2i cell) const {
    return GameBoard::Instance->GetTilePosition(cell.x, cell.y);
}
