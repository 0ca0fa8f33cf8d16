/*
 * Plays the mallet's clips and raises OnHitEvent when the swing's clip reaches its hit event.
 */
#include "modes/boss/HitItemController.h"

#include "platform/animation/Rig.h"

// Hidden by scale, so the object stays active until Appear restores the size.
void HitItemController::OnCreate() { object->SetScale(0); }

void HitItemController::OnFirstRun() {
    Get<Rig>()->ExpectEvent(hitAni, hitEvent);
    Get<Rig>()->onEvent.Subscribe(this, [this](const std::string& event) {
        if (event == hitEvent) OnHitEvent.Raise();
    });
}

void HitItemController::Appear() {
    object->SetScale(1);
    Get<Rig>()->Play(startAni);
    Get<Rig>()->Queue(idleAni, Repeat::Loop);
}

void HitItemController::Hit() { Get<Rig>()->Play(hitAni); }

void HitItemController::Impact() {
    Get<Rig>()->Play(impactAni);
    Get<Rig>()->Queue(idleAni, Repeat::Loop);
}
