/*
 * Wraps small operations on a piece's animator, renderer, tweens and Tile, and keeps no state of
 * its own. Trigger and Discard accept an empty reference, while SetDrawingOrder and StopMotion
 * dereference the piece unchecked, and StopMotion also needs it to have a Tile.
 */
#include "board/engine/BoardHelpers.h"

#include "foundation/RandomManager.h"
#include "platform/animation/Animator.h"
#include "platform/draw/Renderers.h"

namespace BoardHelpers {

void Trigger(Ref<Object> piece, std::string_view trigger) {
    if (!piece || !piece->IsActive()) return;
    if (const auto animator = piece->Get<Animator>()) animator->SetTrigger(trigger);
}

void SetDrawingOrder(Ref<Object> piece, int order) {
    if (const auto renderer = piece->Get<SpriteRenderer>()) renderer->sorting.SetOrder(order);
}

void StopMotion(Ref<Object> piece) {
    Tweens::KillAll(piece);
    const Ref<Tile> tile = piece->Get<Tile>();
    tile->StopWave();
    tile->isFalling = false;
    tile->firstFalling = false;
}

void Discard(Ref<Object> leftover) {
    if (!leftover) return;
    // Destruction waits for the end of the frame, and until then it could still act.
    Tweens::KillAll(leftover);
    leftover->SetActive(false);
    leftover->Destroy();
}

} // namespace BoardHelpers
