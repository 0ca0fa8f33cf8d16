/*
 * Gives blockers their explosion effect, their entry in the game state and their choice of
 * targets, the first two picked by `type`.
 */
#include "board/model/pieces/SpecialBlock.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"

#include <stdexcept>

namespace Cordale::Game::Common {

void SpecialBlock::ShowExplosionFx(Ref<FxPool> pool) {
    if (const Ref<ObjectPool> effects = pool->GetSpecialBlockExplosion(type)) FxPool::Show(effects, Position());
}

void SpecialBlock::UpdateGameState(GameState& state) { state.AddSpecialBlock(type); }

std::vector<Ref<Tile>> SpecialBlock::PossibleTargets() const {
    std::vector<Ref<Tile>> targets;
    for (const Ref<Object> piece : board->tiles) {
        if (!piece) continue;
        const Ref<Tile> tile = piece->Get<Tile>();
        if (!tile) throw std::runtime_error("Tile GameObject awalay contain valid Tile Componet");
        // The block leaves itself out by cell: one at 2, 3 skips whatever stands at 2, 3. Empty
        // cells were skipped above, and an object without a `Tile` throws.
        if (tile->destructable && !tile->rocketed && (tile->x != x || tile->y != y)) targets.push_back(tile);
    }
    return targets;
}

} // namespace Cordale::Game::Common
