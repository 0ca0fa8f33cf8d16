/*
 * Keeps a bug's health and its clips in step, and turns the bug for its flight.
 */
#include "board/model/pieces/Bug.h"

#include "foundation/Geometry.h"
#include "foundation/TaskUtil.h"
#include "platform/animation/Rig.h"

namespace Cordale::Game::Common {
namespace {

constexpr float BUG_HIT_GUARD_TIME = 0.1f;
constexpr float FLIGHT_TILT = -30;
constexpr float LOOK_OFFSET = 60;

} // namespace

void Bug::SetHealth(int hits) {
    health = hits;
    if (health == 1) skeAni->Play(idle1Ani, Repeat::Loop);
    if (health == 2) skeAni->Play(idle2Ani, Repeat::Loop);
    if (health == 3) skeAni->Play(idle3Ani, Repeat::Loop);
}

void Bug::TakeDamage() {
    if (IsDead() || !canTakeDamage) return;
    // Closed until the timer below reopens it, so two hits at 0 and 0.05 seconds cost one health.
    canTakeDamage = false;
    TaskUtil::Schedule(
        this, [this] { canTakeDamage = true; }, BUG_HIT_GUARD_TIME);

    --health;
    if (health == 0) {
        skeAni->sorting.SetOrder(LEAVING_ORDER);
        skeAni->Play(flyAni, Repeat::Loop);
    } else if (health <= 2) {
        // The hit clips carry the health before the hit: going from 3 to 2 plays `hit3Ani` and
        // then loops `idle2Ani`.
        skeAni->Play(health == 1 ? hit2Ani : hit3Ani);
        skeAni->Queue(health == 1 ? idle1Ani : idle2Ani, Repeat::Loop);
    }
}

void Bug::StartFly(Ref<Object> target) {
    object->SetRotation(FLIGHT_TILT);
    endMove = target;
}

// Needs `StartFly` first, which sets `endMove`.
void Bug::LookAtTarget() { object->SetRotation(AngleUtil::ToAngle(endMove->Position() - Position()) + LOOK_OFFSET); }

void Bug::OnActivate() {
    Tile::OnActivate();
    // Health is not reset here, so a reused bug stays dead until `SetHealth`.
    canTakeDamage = true;
    skeAni->Play(idle3Ani, Repeat::Loop);
}

} // namespace Cordale::Game::Common
