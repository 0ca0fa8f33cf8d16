#pragma once

#include "board/model/level/Enums.h"
#include "board/model/pieces/Tile.h"

namespace Cordale::Game::Common {

/// A piece that matches by colour.
class Candy : public Tile {
public:
    static constexpr float TIME_TO_RESET_EXPLODE_TILE = 0.1f;
    /// The points of a candy that has not been on this board before, and so does not know its score table.
    static constexpr int FIRST_USE_DAMAGE = 50;
    static constexpr int FIRST_USE_BLAST_DAMAGE = 100;

    CandyColor color = CandyColor::Blue;
    /// The points it is worth when cleared; a special piece that takes it writes its own value here.
    int takenDamage = FIRST_USE_DAMAGE;
    /// It is being merged into a new special candy, so blasts leave it alone.
    bool isCreatingSpecial = false;
    /// Its match has already hit the cells around it.
    bool isElementForCreateSpecialCandy = false;
    bool isDestroyByMatched = false;
    bool isDestroyBySpecial = false;
    bool activeByBoom = false;
    /// The ice over it has just been hit and ignores further hits for a moment.
    bool justExplodeIce = false;

    bool CanFall() const override { return true; }
    bool CanSwap() const override { return true; }
    std::vector<Ref<Object>> Explode() override;
    void ShowExplosionFx(Ref<FxPool> pool) override;
    void UpdateGameState(GameState& state) override;

    /// Takes the colour as it is shown, after the permutation.
    void SetNormalCandySkin(CandyColor shownColor);
    /// Marks a piece as taken by a special one, which makes a plain candy worth `damage`. The piece may be empty.
    static void TakeByBlast(Ref<Object> piece, int damage);
    /// Opens the window in which `justExplodeIce` is set.
    void ResetForExplodeIce();

protected:
    /// The drawing order of the shimmer on a special candy.
    static constexpr int SHIMMER_ORDER = 1000;

    void OnActivate() override;

private:
    Routine ResetCanExplodeIce();
};

} // namespace Cordale::Game::Common
