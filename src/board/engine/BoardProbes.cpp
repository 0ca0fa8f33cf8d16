// Questions about lines and swaps. They run for every cell many times a turn, so they allocate as little as they can.

#include "board/engine/BoardHelpers.h"

#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"

using namespace BoardHelpers;

namespace {

// Answers whether a cell stands in a line and whether a swap would lead to one. The line tests
// count equal candies outward from a cell, and the swap tests reuse them on a grid that is changed
// for a moment and put back. FindSwaps is the shared search behind both the full list and the
// yes-or-no question.
constexpr int SHORTEST_LINE = 3;

} // namespace

bool GameBoard::IsNormalCandy(Ref<Object> tile) { return PartOf<Candy>(tile) && !IsSpecialCandy(tile); }

bool GameBoard::IsSpecialCandy(Ref<Object> tile) {
    return tile && (tile->Has<StripedCandy>() || tile->Has<WrappedCandy>() || tile->Has<ColorBomb>());
}

// Both pieces must exist. A colour bomb works with any candy; otherwise both must be special,
// which also covers two colour bombs.
bool GameBoard::DectectSwapSpecialCandy(const Swap& swap) {
    if (swap.tileA->Has<ColorBomb>() && swap.tileB->Has<Candy>()) return true;
    if (swap.tileB->Has<ColorBomb>() && swap.tileA->Has<Candy>()) return true;
    return IsSpecialCandy(swap.tileA) && IsSpecialCandy(swap.tileB);
}

bool GameBoard::SameColor(CandyColor color, int x, int y) const {
    const Ref<Candy> candy = PartOf<Candy>(GetTile(x, y));
    return candy && candy->color == color && !isContainIce(x, y);
}

// Leaves out the starting cell. There is no bounds test, so the walk relies on SameColor being
// false beyond the edge.
int GameBoard::RunLength(CandyColor color, Vec2i from, Vec2i step) const {
    int length = 0;
    for (Vec2i cell = from + step; SameColor(color, cell.x, cell.y); cell += step) ++length;
    return length;
}

bool GameBoard::StandsInLine(Vec2i cell, Vec2i axis) const {
    const Ref<Candy> candy = PartOf<Candy>(GetTile(cell.x, cell.y));
    // One equal candy on each side gives 1 + 1 + 1 = 3, just enough.
    return candy && 1 + RunLength(candy->color, cell, -axis) + RunLength(candy->color, cell, axis) >= SHORTEST_LINE;
}

bool GameBoard::HasHorizontalMatch(int x, int y) const { return StandsInLine({x, y}, {1, 0}); }

bool GameBoard::HasVerticalMatch(int x, int y) const {
    // StandsInLine comes first because it is false for an empty cell, which makes the GetTile
    // after it fit to use.
    return StandsInLine({x, y}, {0, 1}) && !GetTile(x, y)->Has<CandyMonkey>();
}

bool GameBoard::HasMatchAt(int index) const {
    const Vec2i cell = GetPosition(index);
    return HasMatch(cell.x, cell.y);
}

bool GameBoard::ExistMatchInGame() const {
    for (int index = 0; index < CellCount(); ++index) {
        if (HasMatchAt(index)) return true;
    }
    return false;
}

bool GameBoard::IsPossibleSwap(int indexA, int indexB) {
    if (!CanSwap(tiles[indexA]) || !CanSwap(tiles[indexB])) return false;
    if (DectectSwapSpecialCandy({tiles[indexA], tiles[indexB]})) return true;
    // The probes read the grid itself, so the swap is really made. The result is stored to let the
    // second swap restore the grid before returning.
    std::swap(tiles[indexA], tiles[indexB]);
    const bool matches = HasMatchAt(indexA) || HasMatchAt(indexB);
    std::swap(tiles[indexA], tiles[indexB]);
    return matches;
}

// Looks only at the neighbours at x + 1 and y + 1, so each pair is tested once. The limit is
// checked between cells, so a search for one swap may return two.
std::vector<Swap> GameBoard::FindSwaps(size_t enough) {
    std::vector<Swap> swaps;
    for (int index = 0; index < CellCount() && swaps.size() < enough; ++index) {
        const Vec2i cell = GetPosition(index);
        for (const Vec2i next : {cell + Vec2i(1, 0), cell + Vec2i(0, 1)}) {
            if (IsValidPosition(next.x, next.y) && IsPossibleSwap(index, GetIndex(next.x, next.y))) {
                swaps.push_back({tiles[index], GetTile(next.x, next.y)});
            }
        }
    }
    return swaps;
}

std::vector<Swap> GameBoard::DetectPossibleSwaps() { return FindSwaps(SIZE_MAX); }

bool GameBoard::CanSwapInLevel() { return !FindSwaps(1).empty(); }
