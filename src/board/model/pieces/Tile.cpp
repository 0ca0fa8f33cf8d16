/*
 * Resets pooled pieces and moves them in waves and slides. Both motions go through `Glide`, which
 * sets `waving` and turns the animator off, and end in `EndGlide`, which undoes both, whether the
 * motion finishes or `StopWave` cuts it short. The first activation records the authored drawing
 * order, and each activation restores it.
 */
#include "board/model/pieces/Tile.h"

#include "foundation/TaskUtil.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Renderers.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace Cordale::Game::Common {
namespace {

/// A new piece is out of the pointer's reach for this long.
constexpr float UNTOUCHABLE_TIME = 0.4f;
constexpr float WAVE_HALF_TIME = 0.2f;

} // namespace

void Tile::SetFallingState(Ref<Object> piece, bool falling) {
    if (const Ref<Tile> tile = piece ? piece->Get<Tile>() : nullptr) tile->isFalling = falling;
}

bool Tile::isTileFalling(Ref<Object> piece) {
    const Ref<Tile> tile = piece ? piece->Get<Tile>() : nullptr;
    return tile && tile->isFalling;
}

void Tile::PlayWave(Vec2 push, float delay) {
    // Two yoyo loops go out and back in 0.2 seconds each, 0.4 in all after the delay. The far
    // point is worked out from the position at the time of the call.
    Glide(Tweens::Move(object, Position() + push, WAVE_HALF_TIME).SetDelay(delay).SetLoops(2, LoopType::Yoyo));
}

void Tile::SlideTo(Vec2 to, float seconds) { Glide(Tweens::Move(object, to, seconds)); }

void Tile::StopWave() {
    // Without this return, tweens that are not a wave or slide would be killed too.
    if (!waving) return;
    Tweens::KillAll(object);
    EndGlide();
}

void Tile::Glide(const Tween& motion) {
    waving = true;
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetEnabled(false);
    motion.SetEase(Ease::InOutSine).OnComplete(this, [this] { EndGlide(); });
}

void Tile::EndGlide() {
    waving = false;
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetEnabled(true);
}

void Tile::OnActivate() {
    firstFalling = isFalling = justMoved = isScored = rocketed = Killed = false;
    RestoreLook();
    // `StopWave` below kills tweens only for a waving piece, so the others are ended here.
    Tweens::KillAll(object);
    object->SetRotation(0);
    StopAllRoutines();
    StopWave();
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetEnabled(true);
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
        // Untouchable until the timer fires, 0.4 seconds later.
        box->SetEnabled(false);
        TaskUtil::Schedule(
            this, [box] { box->SetEnabled(true); }, UNTOUCHABLE_TIME);
    }
}

void Tile::OnDeactivate() {
    // Leaves the piece opaque, at full size and upright for its next use.
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) renderer->SetAlpha(1);
    object->SetScale(1);
    object->SetRotation(0);
}

void Tile::RestoreLook() {
    // Recorded once, before play has changed the sorting; recording again later would keep a
    // raised layer for good.
    if (authoredSorting.empty()) {
        for (const Ref<Drawable> part : object->AllInChildren<Drawable>(Search::All)) {
            // A part that is itself a `Rig` gets a fixed place just over the gems instead of its
            // authored one.
            authoredSorting.emplace_back(part, part->Get<Rig>() == part ? Sorting("Gem", 1) : part->sorting);
        }
    }
    for (const auto& [part, sorting] : authoredSorting) {
        part->sorting = sorting;
        part->masking = Masking::VisibleOutside;
        part->SetAlpha(1);
    }
}

} // namespace Cordale::Game::Common
