/*
 * Clears the three by three block around a wrapped candy and shows its blast. `Explode` marks the
 * pieces and returns them for the caller, while the effect, sound and quest event come from
 * `ShowExplosionFx`. The skin sets the colour and activation sets the points.
 */
#include "board/model/pieces/WrappedCandy.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/factories/TilePool.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/quests/QuestSystem.h"
#include "platform/animation/Rig.h"
#include "platform/core/Log.h"
#include "platform/draw/Renderers.h"
#include "scenes/flights/SpecialMovementCollect.h"

namespace Cordale::Game::Common {

std::vector<Ref<Object>> WrappedCandy::Explode() {
    // Called for its effects on this candy; the list it returns is dropped in favour of the block
    // below.
    Candy::Explode();
    if (!board) {
        Log::Error("Null Board");
        // With no board there are no neighbours to look up, so only the candy itself is cleared.
        return {object};
    }
    std::vector<Ref<Object>> block;
    // At column 4, row 4 this visits columns 3 to 5 of rows 3 to 5, the candy's own cell included.
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            const Ref<Object> piece = board->GetTile(column, row);
            // A candy that is being turned into a special one must survive the blast, so it is
            // neither taken nor listed.
            if (!piece || (piece->Has<Candy>() && piece->Get<Candy>()->isCreatingSpecial)) continue;
            TakeByBlast(piece, Damage);
            block.push_back(piece);
        }
    }
    return block;
}

void WrappedCandy::ShowExplosionFx(Ref<FxPool> pool) {
    Candy::ShowExplosionFx(pool);
    FxPool::Show(pool->wrappedCandyExplosion, Position());
    board->ApplyWrappedBoomEffect(Position());
    SoundPlayer::Instance->PlayOneShot(SoundName::ActiveWrapped);
    QuestSystem::Instance().TriggerEvent(QuestEvent::CollectWrapCandy, 1);
}

void WrappedCandy::UpdateGameState(GameState& state) {
    Candy::UpdateGameState(state);
    SpecialMovementCollect::Instance->MoveCommonSpecialCandy(Position(), ComonSpecialCandyType::Wrapped);
}

void WrappedCandy::SetWrappedSkin(CandyColor shownColor) {
    color = shownColor;
    const auto& look = TilePool::candyData().GetCandyColorData(color);
    Get<SpriteRenderer>()->sprite = look.wrappedGraphic;
    fxSkeleton->SetSkin(look.wrappedFxName);
    Log::Info("Wrapped Fx: " + look.wrappedFxName);
}

void WrappedCandy::OnActivate() {
    Candy::OnActivate();
    Damage = board ? board->scoreConfig.ACTIVE_WRAPPED_BY_MATCH : FIRST_USE_BLAST_DAMAGE;
    // Set after the base activation, because the reset in `Tile` rewrites the order.
    fxSkeleton->sorting.SetOrder(SHIMMER_ORDER);
}

} // namespace Cordale::Game::Common
