/*
 * Gives a candy its colour, its score and its part in an explosion, and keeps the marks that tell
 * how it was hit. `OnActivate` wipes those marks for each new use, and the ice window clears some
 * of them sooner.
 */
#include "board/model/pieces/Candy.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/factories/TilePool.h"
#include "foundation/Utils.h"
#include "meta/quests/QuestSystem.h"
#include "platform/draw/Renderers.h"

namespace Cordale::Game::Common {
namespace {

constexpr const char* ICE_WINDOW = "ResetCanExplodeIce";

} // namespace

std::vector<Ref<Object>> Candy::Explode() {
    QuestSystem::Instance().TriggerGemColor(color);
    return {object};
}

void Candy::ShowExplosionFx(Ref<FxPool> pool) {
    if (!Utils::isBossCandy(color)) pool->GetCandyExplosionPool(color)->SetPosition(Position());
}

void Candy::UpdateGameState(GameState& state) { state.AddCandy(color); }

void Candy::SetNormalCandySkin(CandyColor shownColor) {
    color = shownColor;
    Get<SpriteRenderer>()->sprite = TilePool::candyData().GetCandyColorData(color).graphic;
}

void Candy::TakeByBlast(Ref<Object> piece, int damage) {
    Utils::MarkExplodeBySpecial(piece);
    if (Utils::isCandyColorWithoutBossItem(piece)) piece->Get<Candy>()->takenDamage = damage;
}

void Candy::ResetForExplodeIce() {
    // A second hit restarts the window: with hits at 0 and 0.06 seconds the flags fall at about
    // 0.16, where the first timer would have cleared them at 0.1.
    Stop(ICE_WINDOW);
    Start(ResetCanExplodeIce(), ICE_WINDOW);
}

Routine Candy::ResetCanExplodeIce() {
    justExplodeIce = true;
    co_await Seconds(TIME_TO_RESET_EXPLODE_TILE);
    // The destroy marks go too, so that a candy that outlives the hit on its ice does not stay
    // marked.
    isDestroyByMatched = isDestroyBySpecial = justExplodeIce = false;
}

void Candy::OnActivate() {
    Tile::OnActivate();
    isCreatingSpecial = isElementForCreateSpecialCandy = false;
    isDestroyByMatched = isDestroyBySpecial = activeByBoom = justExplodeIce = false;
    takenDamage = board ? board->scoreConfig.NOMRAL_CANDY_DAMAGE : FIRST_USE_DAMAGE;
}

} // namespace Cordale::Game::Common
