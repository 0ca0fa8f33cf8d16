/*
 * Dresses a striped candy and starts the sweep that clears its line. `SetStripedCandySkin` stores
 * the direction that the sweep and `OldExplodeList` later read, so it must run before the candy
 * goes off. Activation sets the `Damage` that is handed to the sweep.
 */
#include "board/model/pieces/StripedCandy.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/TilePool.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/quests/QuestSystem.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Renderers.h"
#include "platform/physics/Physics.h"
#include "scenes/effects/StripFxMove.h"
#include "scenes/flights/SpecialMovementCollect.h"

namespace Cordale::Game::Common {
namespace {

constexpr float HORIZONTAL_ROTATE = 0;
constexpr float VERTICAL_ROTATE = -90;

} // namespace

void StripedCandy::ShowExplosionFx(Ref<FxPool> /*pool*/) {
    // The spent candy stops taking touches; the reset in `Tile` turns the collider on again after
    // its delay.
    Get<BoxCollider>()->SetEnabled(false);
    StripFxMove::Launch(board, direction, {x, y}, Damage);
    SoundPlayer::Instance->PlayOneShot(SoundName::ActiveStriped);
    QuestSystem::Instance().TriggerEvent(QuestEvent::CollectStripedCandy, 1);
}

void StripedCandy::UpdateGameState(GameState& state) {
    Candy::UpdateGameState(state);
    SpecialMovementCollect::Instance->MoveCommonSpecialCandy(Position(), ComonSpecialCandyType::Striped);
}

void StripedCandy::SetStripedCandySkin(StripeDirection stripes, CandyColor shownColor) {
    direction = stripes;
    color = shownColor;
    const bool vertical = direction == StripeDirection::Vertical;
    const auto& look = TilePool::candyData().GetCandyColorData(color);
    Get<SpriteRenderer>()->sprite = vertical ? look.verticalGraphic : look.hvGraphic;
    fxSkeleton->SetSkin(look.fxName);
    // Both directions share one effect, turned by -90 degrees for a column, while the sprite has a
    // separate picture for each.
    fxSkeleton->object->SetRotation(vertical ? VERTICAL_ROTATE : HORIZONTAL_ROTATE);
}

std::vector<Ref<Object>> StripedCandy::OldExplodeList() const {
    const bool isRow = direction == StripeDirection::Horizontal;
    std::vector<Ref<Object>> line;
    // A row runs over the level's width and a column over its height, so a row in a level 9 wide
    // gives 9 entries, this candy's cell included.
    for (int i = 0; i < (isRow ? board->level->width : board->level->height); ++i) {
        line.push_back(isRow ? board->GetTile(i, y) : board->GetTile(x, i));
    }
    return line;
}

void StripedCandy::OnActivate() {
    Candy::OnActivate();
    // Without a board there is no score table to read, so the fixed value stands in.
    Damage = board ? board->scoreConfig.ACTIVE_STRIPED_BY_MATCH : FIRST_USE_BLAST_DAMAGE;
    // The reset in `Tile` rewrites the sorting of each drawable part, so this order has to be set
    // after the base activation.
    fxSkeleton->sorting.SetOrder(SHIMMER_ORDER);
}

} // namespace Cordale::Game::Common
