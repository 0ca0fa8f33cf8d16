#pragma once

#include "board/model/pieces/Tile.h"

namespace Cordale::Game::Common {

/// The piece without a colour that clears every candy of one. `GameBoard::BoomActive` fires it.
class ColorBomb : public Tile {
public:
    /// The glows under and over the bomb.
    Ref<Rig> belowBoom, aboveBoom;
    /// It is firing, and nothing may set it off or remove it any more.
    bool Actived = false;

    bool CanFall() const override { return true; }
    bool CanSwap() const override { return true; }
    std::vector<Ref<Object>> Explode() override { return {object}; }
    void ShowExplosionFx(Ref<FxPool> pool) override;
    void UpdateGameState(GameState& state) override;

    void ResetOrderLayer();
    void SortingLayerForTutorial();
    /// Draws the bomb over the board while it fires.
    void Active();

private:
    void OnActivate() override;
    void LiftTo(std::string_view layer);
};

} // namespace Cordale::Game::Common
