/*
 * Runs the frog's panel and the celebration of its win. OnWin starts a chain: a firework, a pause,
 * a glow that flies to the target, then the picture, and after another pause the board's
 * `waitingforReward` is cleared. `ending` holds the timed step started last and `effects` the
 * objects made on the way, so that Reset can stop the one and destroy the others.
 */
#include "modes/frog/FrogModeController.h"

#include "board/engine/GameBoard.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/TaskUtil.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/quests/QuestSystem.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/effects/EffectLife.h"
#include "scenes/flights/MovementUtils.h"

namespace {

constexpr Vec2 OPEN_MASK_SIZE{800, 800};
constexpr float FIREWORK_LIFETIME = 3;
constexpr float TIME_BEFORE_GLOW = 2;
constexpr float TIME_TO_ADMIRE = 2;

const Level& ChosenLevel() { return *PuzzleMatchManager::Instance->lastSelectLevel; }

} // namespace

void FrogBackgroundMask::Hide() {
    // An opening still under way would otherwise enlarge the mask again after it was closed.
    Tweens::KillAll(maskTranform);
    Tweens::KillAll(frogBgImage);
    maskTranform->SetSizeDelta({0, 0});
    frogBgImage->color = WHITE.WithAlpha(0);
}

void FrogBackgroundMask::Show() {
    // By default the mask opens in 1 s and the picture fades in over 2 s, so it is still
    // brightening when the mask is fully open.
    Tweens::SizeDelta(maskTranform, OPEN_MASK_SIZE, expanDuration).SetEase(easeType);
    Tweens::Fade(frogBgImage, 1, FadeDuration).SetEase(fadeEase);
}

void FrogModeController::OnCreate() {
    Instance = this;
    ShowIfLevelHasFrog();
}

void FrogModeController::ShowIfLevelHasFrog() const {
    const bool hasFrog = ChosenLevel().ContainGoal<HoangTuEchGoal>();
    frogTopUI->SetActive(hasFrog);
    object->SetActive(hasFrog);
}

void FrogModeController::Reset() {
    for (const Ref<Object> effect : std::exchange(effects, {})) {
        // The firework is given a limited life and the glow is destroyed on arrival, so an entry
        // may already be empty.
        if (!effect) continue;
        Tweens::KillAll(effect);
        effect->Destroy();
    }
    ending.Stop();
    DisplayStep(0);
    frogMask->Hide();
}

void FrogModeController::DisplayStep(int step) {
    // The path lists cells but the display counts hops: 8 cells start at "0/7".
    frogStepText->text = std::to_string(step) + "/" + std::to_string(std::ssize(ChosenLevel().frogData) - 1);
}

void FrogModeController::OnWin(Vec2 position) {
    QuestSystem::Instance().TriggerEvent(QuestEvent::WinFrogMode, 1);
    GameBoard::Instance->waitingforReward = true;
    ending = Start(Celebrate(position));
}

Routine FrogModeController::Celebrate(Vec2 position) {
    ShowEffect(fireworkPrefab, position)->Add<DestroyAfter>(FIREWORK_LIFETIME);
    co_await Seconds(TIME_BEFORE_GLOW);
    // The routine ends while the glow is still flying. Its arrival carries the celebration on, and
    // RevealEnding then puts the next timed step in `ending`.
    MovementUtils::MoveTileToUiPosForFrogGlow(ShowEffect(glowPrefab, position), targetPosition->Position(),
                                              WhileAlive(this, [this](Ref<Object> glow) {
                                                  glow->Destroy();
                                                  RevealEnding();
                                              }));
}

void FrogModeController::RevealEnding() {
    ShowEffect(impactPrefab, targetPosition->Position());
    SoundPlayer::Instance->PlayOneShot(SoundName::FrogWin);
    frogMask->Show();
    ending = TaskUtil::Schedule(
        this, [] { GameBoard::Instance->waitingforReward = false; }, TIME_TO_ADMIRE);
}

Ref<Object> FrogModeController::ShowEffect(const Template& effect, Vec2 position) {
    return effects.emplace_back(effect.Instantiate({}, [position](Ref<Object> made) { made->SetPosition(position); }));
}

void FrogModeController::HightlightPowerBar(bool highlight) {
    // FrogPower removes the canvas from its own object on levels other than its tutorial's, and
    // without a canvas there is nothing to lift.
    if (!powerBarCanvas) return;
    powerBarCanvas->sorting.SetLayer(highlight ? "BlackTutorial" : "Default");
    // "Default" lies behind the display, so a bar that is not lifted is drawn as part of it.
    powerBarCanvas->overrideSorting = highlight;
}
