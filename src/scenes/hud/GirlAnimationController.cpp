/*
 * Plays the girl's clips around a looping idle. Gestures and cheers play once with the idle queued
 * behind them, while the win and lose clips loop until another clip is started.
 */
#include "scenes/hud/GirlAnimationController.h"

#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Rig.h"
#include "platform/core/Random.h"

namespace {

constexpr float GESTURE_RATE = 0.5f;

} // namespace

void GirlAnimationController::OnCreate() { skeGraphic = Get<Rig>(); }

void GirlAnimationController::OnFirstRun() {
    skeGraphic->onComplete.Subscribe(this, [this](const std::string& clip) {
        // Only a finished idle leads on to a gesture, so the end of one gesture does not start the
        // next. About half of the idle passes do so, which makes roughly a quarter for each
        // gesture clip.
        if (clip == IdleAni && Random::Value() < GESTURE_RATE) RunGestrueAnimation();
    });
}

void GirlAnimationController::StartIdleAnimation() { skeGraphic->Play(IdleAni, Repeat::Loop); }

void GirlAnimationController::RunGestrueAnimation() {
    PlayThenIdle(Random::Value() > 0.5f ? Gesture1Ani : Gesture2Ani);
}

void GirlAnimationController::RunQuestProgessedanimation() {
    const std::string& playing = skeGraphic->CurrentClip();
    if (playing == QuestProgressAni || playing == WinAni) return;
    SoundPlayer::Instance->PlayOneShot(SoundName::TeddyCollect);
    PlayThenIdle(QuestProgressAni);
}

void GirlAnimationController::RunWinAnimation() { skeGraphic->Play(WinAni, Repeat::Loop); }

void GirlAnimationController::RunLoseAnimation() { skeGraphic->Play(LoseAni, Repeat::Loop); }

void GirlAnimationController::PlayThenIdle(const std::string& clip) {
    skeGraphic->Play(clip);
    skeGraphic->Queue(IdleAni, Repeat::Loop);
}
