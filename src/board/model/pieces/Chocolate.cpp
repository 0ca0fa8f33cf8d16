/*
 * Plays a chocolate's body and eye clips on separate tracks and reacts when one completes. The
 * eyes keep themselves going: each eye clip plays once, and its end chooses the next.
 */
#include "board/model/pieces/Chocolate.h"

#include "board/model/factories/FxPool.h"
#include "foundation/RandomPicks.h"
#include "platform/animation/Rig.h"

#include <algorithm>

namespace Cordale::Game::Common {
namespace {

constexpr int EYE_TRACK = 1;
/// The share of blinks after which the eyes stay still.
constexpr float STILL_EYES_SHARE = 0.75f;

} // namespace

// Only starts the clip; `OnClipComplete` returns the object to the pool when it ends.
void Chocolate::Dead() { skeAni->Play(deadAnimation); }

void Chocolate::OnCreate() {
    skeAni->ExpectClip(deadAnimation);
    skeAni->onComplete.Subscribe(this, &Chocolate::OnClipComplete);
    // Whatever the rig's event is called, it sets off the explosion effect.
    skeAni->onEvent.Subscribe(this, [this](const std::string& /*name*/) { ShowExplosionFx(FxPool::Instance); });
}

void Chocolate::OnActivate() {
    Tile::OnActivate();
    skeAni->Play(spawnAnimation);
    skeAni->Queue(idleAnimation, Repeat::Loop);
    skeAni->Play(eyeIdleAnimation, Repeat::Once, EYE_TRACK);
}

void Chocolate::OnClipComplete(const std::string& clip) {
    if (clip == deadAnimation) {
        FruitExtensionUtil::DePool(object);
    } else if (clip == eyeIdleAnimation || std::ranges::count(eyeAnimations, clip) > 0) {
        MoveEyes();
    }
}

void Chocolate::MoveEyes() {
    // A draw of 0.8 looks around, while 0.5 keeps the idle eyes.
    const bool looksAround = Random::Value() > STILL_EYES_SHARE;
    skeAni->Play(looksAround ? ExtensionUtil::PickARandom(eyeAnimations) : eyeIdleAnimation, Repeat::Once, EYE_TRACK);
}

} // namespace Cordale::Game::Common
