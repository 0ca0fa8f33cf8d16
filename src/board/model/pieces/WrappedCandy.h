#pragma once

#include "board/model/pieces/Candy.h"

namespace Cordale::Game::Common {

/// A candy that clears the three by three block around it.
class WrappedCandy : public Candy {
public:
    /// The points that each candy of its block is worth.
    int Damage = FIRST_USE_BLAST_DAMAGE;
    Ref<Rig> fxSkeleton;

    std::vector<Ref<Object>> Explode() override;
    void ShowExplosionFx(Ref<FxPool> pool) override;
    void UpdateGameState(GameState& state) override;

    void SetWrappedSkin(CandyColor shownColor);

private:
    void OnActivate() override;
};

} // namespace Cordale::Game::Common
