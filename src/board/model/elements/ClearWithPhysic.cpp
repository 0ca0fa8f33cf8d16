/*
 * Clears a board cell when this object's trigger box touches the cell's own box. OnContact finds
 * the cell and its piece, blasts the piece and then the cell, and for a horizontal sweep
 * PushColumn sends a wave through the pieces up to three cells above and below.
 */
#include "board/model/elements/ClearWithPhysic.h"

#include "board/engine/GameBoard.h"
#include "board/model/elements/BackGroundTile.h"
#include "board/model/pieces/Candy.h"
#include "platform/physics/Physics.h"

namespace Cordale::Game::Common {
namespace {

constexpr int WAVE_REACH = 3;
constexpr float WAVE_STRENGTH = 0.5f;
constexpr float WAVE_VELOCITY = 40;

void Push(const GameBoard& board, Ref<Object> piece, Vec2 from) {
    if (!piece || Tile::isTileFalling(piece) || !board.CanApplyWaveEffect(piece)) return;
    const Vec2 away = piece->Position() - from;
    const float distance = glm::length(away);
    // Leaves out pieces closer than half a cell, which also keeps the division below away from
    // zero.
    if (distance < GameBoard::TILE_SIZE / 2) return;
    // The push fades with distance while the second argument grows: at distance 2 they are 0.5 / 2
    // = 0.25 and 2 / 40 = 0.05.
    piece->Get<Tile>()->PlayWave(Normalized(away) * WAVE_STRENGTH / distance, distance / WAVE_VELOCITY);
}

void PushColumn(const BackGroundTile& cell) {
    for (int step = 1; step <= WAVE_REACH; ++step) {
        Push(*cell.board, cell.board->GetTile(cell.x, cell.y + step), cell.Position());
        Push(*cell.board, cell.board->GetTile(cell.x, cell.y - step), cell.Position());
    }
}

} // namespace

void ClearWithPhysic::Collect(Ref<BoxCollider> collider) { collider->SetEnabled(false); }

void ClearWithPhysic::OnContact(Ref<BoxCollider> other) {
    if (other->object->tag != BackGroundTile::TAG) return;
    const Ref<BackGroundTile> cell = other->Get<BackGroundTile>();
    const Ref<Object> piece = cell->board->GetTile(cell->x, cell->y);
    // A piece with firstFalling set spares its whole cell: neither the piece nor the cell is
    // blasted. An empty cell goes on to both calls.
    if (piece && piece->Get<Tile>()->firstFalling) return;

    Candy::TakeByBlast(piece, Damage);
    cell->board->ExplodeTile(cell->x, cell->y, true);
    if (direction == StripeDirection::Horizontal) PushColumn(*cell);
}

} // namespace Cordale::Game::Common
