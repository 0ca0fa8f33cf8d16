#pragma once

#include "board/model/level/Enums.h"
#include "board/model/pieces/Tile.h"

namespace Cordale::Game::Common {

/// A bring-down item: it falls with the candies and is collected when it reaches an exit.
class Collectable : public Tile {
public:
    CollectableType type = CollectableType::Cherry;
    bool collected = false;
    Ref<SpriteRenderer> mainSprite;
    std::vector<Ref<ParticleEmitter>> belowParticleFxs, aboveParticleFxs;

    bool CanFall() const override { return true; }
    bool CanSwap() const override { return true; }
    std::vector<Ref<Object>> Explode() override { return {}; }
    void ShowExplosionFx(Ref<FxPool> /*pool*/) override {}
    void UpdateGameState(GameState& /*state*/) override {}

    /// Draws the item and its sparkle over the other pieces, for its flight to the goal.
    void UpPartilceSorting();

private:
    void OnActivate() override;
    void Sort(Sorting below, Sorting item, Sorting above);
};

} // namespace Cordale::Game::Common
