/*
 * Shifts the pieces on a chain of floor cells by one cell, the last piece going to the first cell.
 * IEMoveFloor walks the chain and Carry updates the grid, the piece's own coordinates and its
 * place on screen together.
 */
#include "board/model/elements/MoveFloorBoard.h"

#include "board/engine/GameBoard.h"
#include "board/model/pieces/Tile.h"
#include "platform/core/Log.h"

#include <cstdlib>

namespace Cordale::Game::Common {
namespace {

constexpr float PAUSE_AFTER_SHIFT = 0.5f;
constexpr Ease floorMoveEase = Ease::InOutBounce;

void Carry(GameBoard& board, Ref<Object> piece, FloorData cell, bool glides) {
    // Written even for a null piece, so that a gap in the chain travels onward too.
    board.SetTile(piece, cell.x, cell.y);
    if (!piece) return;
    const Ref<Tile> tile = piece->Get<Tile>();
    tile->x = cell.x;
    tile->y = cell.y;

    const Vec2 place = board.GetTilePosition(cell.x, cell.y);
    // Ends running movement first, or an old tween could pull the piece away from its new place.
    Tweens::KillAll(piece);
    tile->StopWave();
    if (glides) {
        Log::Info("Tile Move: " + piece->name);
        Tweens::Move(piece, place, MoveFloorBoard::FLOOR_MOVE_TIME).SetEase(floorMoveEase);
    } else {
        piece->SetPosition(place);
    }
}

} // namespace

bool MoveFloorBoard::HasMoveFloor() const { return !Get<GameBoard>()->level->floors.empty(); }

// The chain needs at least one cell. With pieces 1, 2, 3 on it, arriving starts as 3, and the
// cells end up holding 3, 1, 2.
Routine MoveFloorBoard::IEMoveFloor(std::vector<FloorData> chain) {
    const Ref<GameBoard> board = Get<GameBoard>();
    Log::Info("FLOOR MOVING...........");
    Ref<Object> arriving = board->GetTile(chain.back().x, chain.back().y);
    for (size_t i = 0; i < chain.size(); ++i) {
        // Must be read before Carry overwrites this cell.
        const Ref<Object> leaving = board->GetTile(chain[i].x, chain[i].y);
        // In an open chain the piece reaching the first cell jumps there instead of gliding across
        // the board.
        Carry(*board, arriving, chain[i], i > 0 || WaterExtension::isFloorClose(chain));
        arriving = leaving;
    }
    // Outlasts the 0.2 glide, so gravity starts after the pieces have arrived.
    co_await Seconds(PAUSE_AFTER_SHIFT);
    if (!board->isFallingComplete()) board->ApplyGravity(0);
}

} // namespace Cordale::Game::Common

bool WaterExtension::isFloorClose(const std::vector<FloorData>& chain) {
    // Cells (2,3) and (2,4) give 0 + 1 = 1, so they are adjacent. Diagonal neighbours give 2 and a
    // single cell gives 0, so both count as open.
    return std::abs(chain.front().x - chain.back().x) + std::abs(chain.front().y - chain.back().y) == 1;
}
