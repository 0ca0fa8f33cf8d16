#pragma once

#include "board/model/pieces/Candy.h"
#include "board/model/pieces/StripeDirection.h"

namespace Cordale::Game::Common {

/// A candy that clears its row or column. Its explosion effect is the sweep that does the clearing, cell by cell.
class StripedCandy : public Candy {
public:
    StripeDirection direction = StripeDirection::Horizontal;
    /// The points that each candy cleared by its sweep is worth.
    int Damage = FIRST_USE_BLAST_DAMAGE;
    Ref<Rig> fxSkeleton;

    void ShowExplosionFx(Ref<FxPool> pool) override;
    void UpdateGameState(GameState& state) override;

    void SetStripedCandySkin(StripeDirection stripes, CandyColor shownColor);
    /// One entry for each cell of the line that it clears, empty for an empty cell.
    std::vector<Ref<Object>> OldExplodeList() const;

private:
    void OnActivate() override;
};

} // namespace Cordale::Game::Common
