#pragma once

#include "board/model/level/Enums.h"
#include "board/model/pieces/Tile.h"

namespace Cordale::Game::Common {

/// A teddy as a piece that stands still in its cell. The teddies under covers are plain pictures instead.
class TeddyTile : public Tile {
public:
    TeddySize size = TeddySize::Size1x1;

    bool CanFall() const override { return false; }
    bool CanSwap() const override { return false; }
    std::vector<Ref<Object>> Explode() override { return {}; }
    void ShowExplosionFx(Ref<FxPool> /*pool*/) override {}
    void UpdateGameState(GameState& /*state*/) override {}
};

} // namespace Cordale::Game::Common
