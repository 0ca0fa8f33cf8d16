/*
 * Shows the won entries one after another in a single popup. OnOpen fills in the first entry and
 * starts Celebrate; after that each accepted press either runs ShowNextEntry or closes the popup.
 * AwaitPress reopens the button at the end of each animation, and canClose and canAnim carry that
 * state between the routines.
 */
#include "meta/rewards/RewardPopup.h"

#include "platform/core/Time.h"
#include "platform/draw/Particles.h"
#include "platform/draw/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {

constexpr float OPENING_PAUSE = 0.35f;
constexpr float STEP_SECONDS = 0.25f;
constexpr float EFFECT_DEGREES_PER_SECOND = -30;
constexpr float EFFECT_SCALE = 2.5f;
const Vec2 TITLE_PLACE{0, 500};
const Vec2 TEXT_PLACE{0, -200};

} // namespace

void RewardPopup::OnOpen(std::vector<SpinRewardData> entries) {
    data = std::move(entries);
    rewardCount = 0;
    ShowEntry();
    Start(Celebrate());
}

void RewardPopup::OnCloseButtonPressed() {
    // With three entries canClose stays false at counts 0 and 1, so presses there advance; at
    // count 2 the press closes.
    if (canClose) {
        fireWork->StopEmitting();
        Close();
    } else if (canAnim && rewardCount + 1 < data.size()) {
        ++rewardCount;
        Start(ShowNextEntry());
    }
}

void RewardPopup::CloseProgress() {
    OnRewardPopupClosed.Raise();
    Popup::CloseProgress();
}

void RewardPopup::OnFrame() {
    // Scaled by the frame's time, so a full turn takes 12 seconds at any frame rate.
    effectRotate->SetRotation(effectRotate->Rotation() + EFFECT_DEGREES_PER_SECOND * Time::Delta());
}

Routine RewardPopup::Celebrate() {
    // The first entry alone decides whether the title and the fireworks appear.
    const bool won = !data.front().isNone;
    co_await Seconds(OPENING_PAUSE);
    canClose = canAnim = false;
    congratulationText->SetScale(won ? 1 : 0);
    fireWork->object->SetActive(won);
    if (won) fireWork->Play();
    rewardText->object->SetScale(1);

    Tweens::Scale(glowRewardImage->object, 1, STEP_SECONDS).OnComplete(this, [this] {
        Tweens::LocalMove(congratulationText, TITLE_PLACE, STEP_SECONDS).SetEase(Ease::Linear);
        Tweens::LocalMove(rewardText->object, TEXT_PLACE, STEP_SECONDS);
    });
    Tweens::Scale(rewardImage->object, 1, congratulationScaleDuration);
    // Presses count only once this growth ends: 0.35 seconds of pause plus, by default, 1 second.
    Tweens::Scale(effectRotate, EFFECT_SCALE, congratulationScaleDuration).OnComplete(this, [this] { AwaitPress(); });
}

Routine RewardPopup::ShowNextEntry() {
    // Blocks further presses during the change; a second one would skip an entry.
    canAnim = false;
    Tweens::Scale(glowRewardImage->object, 0, STEP_SECONDS);
    Tweens::Scale(rewardImage->object, 0, STEP_SECONDS);
    co_await Seconds(STEP_SECONDS);
    // Swapped once the pictures have had time to shrink to nothing, so the change is not seen.
    ShowEntry();
    Tweens::Scale(glowRewardImage->object, 1, STEP_SECONDS);
    Tweens::Scale(rewardImage->object, 1, STEP_SECONDS).OnComplete(this, [this] { AwaitPress(); });
}

void RewardPopup::ShowEntry() {
    const SpinRewardData& entry = data.at(rewardCount);
    rewardImage->sprite = entry.rewardImage;
    glowRewardImage->sprite = entry.rewardGlowImage;
    rewardText->text = entry.rewardString;
}

void RewardPopup::AwaitPress() {
    canClose = rewardCount + 1 == data.size();
    canAnim = true;
}
