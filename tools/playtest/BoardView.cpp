/*
 * Turns the live board into a plain copy that can be read and swapped without touching the game,
 * and checks a resting board for faults. The BoardView constructor sends each level tile and its
 * piece through Look, which has KindOf tell the kind by the piece's components, and ToRows renders
 * the copy as rows of names. FindBrokenInvariant makes no copy: it reads the game's own objects,
 * first the pieces in the grid and then those outside it, and returns the first fault it meets.
 */
#include "playtest/BoardView.h"

#include "board/engine/GameBoard.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/SpecialBlock.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "modes/frog/FrogPrince.h"
#include "modes/snail/Snail.h"
#include "scenes/GameScene.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Kind = CellView::Kind;

// In world units, measured as a straight line: an offset of 0.01,0.01 is about 0.014 and passes,
// one of 0.03,0.00 does not.
constexpr float PLACE_TOLERANCE = 0.02f;

// The order matters: Candy is asked for after the special candies, since a piece that answers to
// both would otherwise be taken for a plain one. A piece with none of these components reads as
// Empty.
Kind KindOf(const Object& piece) {
    if (const auto striped = piece.Get<StripedCandy>()) {
        return striped->direction == StripeDirection::Horizontal ? Kind::StripedH : Kind::StripedV;
    }
    if (piece.Has<WrappedCandy>()) return Kind::Wrapped;
    if (piece.Has<CandyMonkey>()) return Kind::Monkey;
    if (piece.Has<CounterBomb>()) return Kind::CounterBomb;
    if (piece.Has<Candy>()) return Kind::Plain;
    if (piece.Has<ColorBomb>()) return Kind::ColorBomb;
    if (piece.Has<Snail>()) return Kind::Snail;
    if (piece.Has<FrogPrince>()) return Kind::Frog;
    if (piece.Has<FrogPrinceReward>()) return Kind::FrogReward;
    if (piece.Has<SpecialBlock>()) return Kind::Block;
    if (piece.Has<Collectable>()) return Kind::Collectable;
    return Kind::Empty;
}

CellView Look(const LevelTile& cell, Ref<Object> piece) {
    // The layers come from the level's cell and not from the piece, so they are there for an empty
    // cell too.
    CellView view{
        .kind = cell.IsHole() ? Kind::Hole : Kind::Empty, .above = cell.aboveElement, .below = cell.belowElement};
    if (!piece) return view;
    // Replaces Hole as well, so a piece that stands in a hole is shown as the piece.
    view.kind = KindOf(*piece);
    if (const auto candy = piece->Get<Candy>()) view.color = candy->color;
    if (const auto snail = piece->Get<Snail>()) view.color = snail->color;
    if (const auto block = piece->Get<SpecialBlock>()) view.block = block->type;
    if (const auto item = piece->Get<Collectable>()) view.collectable = item->type;
    return view;
}

/// Collected snails stroll along the top bar, and the frog's prize stays when the frog has taken its cell.
bool MayStandOutsideGrid(const Object& piece) {
    const auto snail = piece.Get<Snail>();
    return (snail && snail->isCollected) || piece.Has<FrogPrinceReward>();
}

// Needs a piece that is not null. The first fault wins, and the text continues the sentence begun
// in FindBrokenInvariant, as in "the Red at 2,0 stands in a hole".
std::optional<std::string> FindFault(const GameBoard& board, Ref<Object> piece, Vec2i cell) {
    const auto tile = piece->Get<Tile>();
    if (!piece->IsActiveInHierarchy()) return "is switched off";
    if (board.IsHole(cell.x, cell.y)) return "stands in a hole";
    if (std::ranges::count(board.tiles, piece) > 1) return "is in more than one cell";
    if (Vec2i(tile->x, tile->y) != cell) return fmt::format("believes it is at {},{}", tile->x, tile->y);
    // The frog ends its walk perched on top of its prize.
    if (piece->Has<FrogPrince>() && board.gameState.frogPrinceComplete) return {};
    const Vec2 offset = piece->Position() - board.GetTilePosition(cell.x, cell.y);
    if (glm::length(offset) > PLACE_TOLERANCE) return fmt::format("is drawn {:.2f},{:.2f} off", offset.x, offset.y);
    return {};
}

} // namespace

std::string CellView::PieceName() const {
    std::string colorName = color ? NameOf(*color) : "";
    switch (kind) {
    case Kind::Empty: return "";
    case Kind::Hole: return "Hole";
    case Kind::Plain: return colorName;
    case Kind::StripedH: return colorName + ":H";
    case Kind::StripedV: return colorName + ":V";
    case Kind::Wrapped: return colorName + ":Wrapped";
    case Kind::Monkey: return colorName + ":Monkey";
    case Kind::CounterBomb: return colorName + ":CounterBomb";
    case Kind::Snail: return colorName + ":Snail";
    case Kind::ColorBomb: return "ColorBomb";
    case Kind::Frog: return "Frog";
    case Kind::FrogReward: return "FrogReward";
    case Kind::Block: return NameOf(block);
    case Kind::Collectable: return NameOf(collectable);
    }
    // The switch covers each Kind and has no default, so compilers that check enum switches can
    // point out a new one. This return serves a value outside the enum.
    return "";
}

BoardView::BoardView(const GameBoard& board) : width(board.level->width), height(board.level->height) {
    // The board's list of pieces may be shorter than the level's list of tiles, or empty; such
    // cells are seen without a piece.
    for (size_t i = 0; i < board.level->tiles.size(); ++i) {
        cells.push_back(Look(*board.level->tiles[i], i < board.tiles.size() ? board.tiles[i] : Ref<Object>()));
    }
}

std::vector<Vec2i> BoardView::AllCells() const {
    std::vector<Vec2i> all;
    all.reserve(cells.size());
    // Goes row by row, the order in which the cells are stored: with a width of 5, index 7 is {2,
    // 1}. ToRows relies on this to append each row from left to right.
    for (int i = 0; i < width * height; ++i) all.emplace_back(i % width, i / width);
    return all;
}

// Both cells must lie on the board, which is not checked here. The whole views change places
// first, and then the layers are changed back: ice under a moves to b with the piece and returns
// to a.
void BoardView::Swap(Vec2i a, Vec2i b) {
    CellView& first = cells[a.x + a.y * width];
    CellView& second = cells[b.x + b.y * width];
    std::swap(first, second);
    std::swap(first.above, second.above);
    std::swap(first.below, second.below);
}

template <class Describe> BoardView::Rows BoardView::ToRows(Describe describe) const {
    Rows rows(height);
    for (const Vec2i cell : AllCells()) rows[cell.y].push_back(describe(At(cell)));
    return rows;
}

BoardView::Rows BoardView::Pieces() const {
    return ToRows([](const CellView& cell) { return cell.PieceName(); });
}

BoardView::Rows BoardView::Above() const {
    return ToRows([](const CellView& cell) { return NameOf(cell.above); });
}

BoardView::Rows BoardView::Below() const {
    return ToRows([](const CellView& cell) { return NameOf(cell.below); });
}

// Meant for a board at rest, as a piece on its way to its cell would be reported as drawn off it.
std::optional<std::string> FindBrokenInvariant(const GameBoard& board) {
    for (int index = 0; index < std::ssize(board.tiles); ++index) {
        const Ref<Object> piece = board.tiles[index];
        const Vec2i cell = board.GetPosition(index);
        if (const auto fault = piece ? FindFault(board, piece, cell) : std::nullopt) {
            return fmt::format("the {} at {},{} {}", piece->name, cell.x, cell.y, *fault);
        }
    }
    for (const auto tile : Object::FindAll<Tile>()) {
        // A tile object that is still found but is in no cell has been left behind, apart from the
        // two kinds that may stand outside.
        if (std::ranges::count(board.tiles, tile->object) > 0 || MayStandOutsideGrid(*tile->object)) continue;
        return fmt::format("a {} from {},{} is switched on outside the grid", tile->object->name, tile->x, tile->y);
    }
    if (!board.gameScene->moveObjects.empty()) return "something is still in flight";
    return {};
}
