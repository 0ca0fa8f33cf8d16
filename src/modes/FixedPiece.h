#pragma once

#include "board/model/pieces/Tile.h"

/// A piece that only its mode moves: it does not fall, cannot be swapped and survives every blast.
class FixedPiece : public Tile {
public:
    bool CanFall() const final { return false; }
    bool CanSwap() const final { return false; }
    std::vector<Ref<Object>> Explode() final { return {}; }
    void ShowExplosionFx(Ref<FxPool> /*pool*/) final {}
    void UpdateGameState(GameState& /*state*/) final {}
};
