#pragma once

#include "board/model/level/Enums.h"
#include "board/model/pieces/Tile.h"

namespace Cordale::Game::Common {

/// Base of the blockers: pieces that do not match and are worn down by hits on or next to them.
class SpecialBlock : public Tile {
public:
    explicit SpecialBlock(SpecialBlockType kind) : type(kind) {}

    const SpecialBlockType type;

    bool CanFall() const override { return false; }
    bool CanSwap() const override { return false; }
    std::vector<Ref<Object>> Explode() override { return {}; }
    void ShowExplosionFx(Ref<FxPool> pool) override;
    void UpdateGameState(GameState& state) override;

protected:
    /// What this block may shoot at, in grid order: the other destructible pieces that no rocket has chosen.
    std::vector<Ref<Tile>> PossibleTargets() const;
};

/// The block that nothing removes.
class Unbreakable : public SpecialBlock {
public:
    Unbreakable() : SpecialBlock(SpecialBlockType::Unbreakable) {}
};

} // namespace Cordale::Game::Common
