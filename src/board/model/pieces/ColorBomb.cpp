/*
 * Moves the bomb and its two glows between their board layers and a raised layer, with one glow
 * always under the sprite and one over it. Activation clears the firing flag and puts the layers
 * back, while `Active` changes only the look and does not set `Actived`.
 */
#include "board/model/pieces/ColorBomb.h"

#include "board/model/factories/FxPool.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Renderers.h"
#include "scenes/flights/SpecialMovementCollect.h"

namespace Cordale::Game::Common {

void ColorBomb::ShowExplosionFx(Ref<FxPool> pool) {
    FxPool::Show(pool->colorBombExplosion, Position());
    SoundPlayer::Instance->PlayOneShot(SoundName::BoomExplosion);
}

void ColorBomb::UpdateGameState(GameState& /*state*/) {
    SpecialMovementCollect::Instance->MoveCommonSpecialCandy(Position(), ComonSpecialCandyType::Boom);
}

void ColorBomb::ResetOrderLayer() {
    belowBoom->sorting = {"BelowGem", 1};
    Get<SpriteRenderer>()->sorting.SetLayer("Gem");
    aboveBoom->sorting = {"FxGem", 1};
}

void ColorBomb::SortingLayerForTutorial() { LiftTo("BlackTutorial"); }

void ColorBomb::Active() {
    // A push still under way would go on moving the bomb while it fires.
    StopWave();
    // The glows swell with the bomb while it fires, and a column's mask would cut them off above the top row.
    for (const Ref<Drawable> part : object->AllInChildren<Drawable>()) part->masking = Masking::None;
    LiftTo("AboveGem");
}

void ColorBomb::LiftTo(std::string_view layer) {
    constexpr int BOMB_ORDER = 10;
    // The three orders are 9, 10 and 11, so the glows enclose the sprite within a single layer.
    belowBoom->sorting = {layer, BOMB_ORDER - 1};
    Get<SpriteRenderer>()->sorting = {layer, BOMB_ORDER};
    aboveBoom->sorting = {layer, BOMB_ORDER + 1};
}

void ColorBomb::OnActivate() {
    // This also restores the masking that `Active` turned off.
    Tile::OnActivate();
    Actived = false;
    ResetOrderLayer();
}

} // namespace Cordale::Game::Common
