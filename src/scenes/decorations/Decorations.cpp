#include "scenes/decorations/Decorations.h"

#include "foundation/TaskUtil.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Particles.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float SEAGULL_DELAY = 0.5f;
constexpr float TRAVEL_SECONDS = 10;

} // namespace

void SeaGullDelayAnim::OnFirstRun() {
    TaskUtil::Schedule(
        this, [this] { object->GetInChildren<Rig>()->Play(anim, Repeat::Loop); }, SEAGULL_DELAY);
}

void TriggerTitleAnimation::OnCreate() {
    Get<Rig>()->onComplete.Subscribe(this, [this](const std::string& clip) {
        if (clip == "animation") Get<Rig>()->Play("idle", Repeat::Loop);
    });
}

void NhunNhun::OnFirstRun() {
    lastPosition = Position();
    Tweens::Path(object, dotPath, TRAVEL_SECONDS).OnUpdate(this, [this] { FaceForward(); });
}

// It stays upright, so facing its way means mirroring it when it heads left.
void NhunNhun::FaceForward() {
    const float step = Position().x - lastPosition.x;
    if (step != 0) object->SetScale({std::copysign(object->Scale().x, step), object->Scale().y});
    lastPosition = Position();
}

// What a rig is made from stays loaded after the rig itself has gone.
void FixLagSpine::OnCreate() {
    for (const std::string& path : skes) const Rig loaded(path);
}

void Girl::PlayParticles() { particles->Play(); }
