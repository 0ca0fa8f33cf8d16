#include "meta/spin/SpinManager.h"

#include "foundation/Counting.h"
#include "foundation/GameSetting.h"
#include "foundation/TimeUtils.h"
#include "meta/spin/SpinPopUp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/draw/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/map/LevelScene.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"
#include "tutorial/CollectQuestTutorialController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr const char* CAN_SPIN_KEY = "CAN_SPIN";
constexpr const char* LAST_FREE_SPIN_KEY = "lastTimeFreeSpin";
constexpr const char* SPIN_COUNT_KEY = "SpinCount";
constexpr const char* VIDEO_COUNT_KEY = "SpinVideoCount";
constexpr const char* FIRST_PLAY_STORE_KEY = "FIRST_PLAY_STORE_KEY";
// The prize of a wheel that is still turning, so that closing the game does not forfeit it.
constexpr const char* UNPAID_TYPE_KEY = "SpinUnpaidType";
constexpr const char* UNPAID_AMOUNT_KEY = "SpinUnpaidAmount";

constexpr int FULL_TURN = 360;

} // namespace

bool SpinManager::CanSpin() { return Prefs::GetInt(CAN_SPIN_KEY, 1) == 1; }
void SpinManager::SetCanSpin(bool can) { Prefs::SetInt(CAN_SPIN_KEY, can ? 1 : 0); }
bool SpinManager::CanVideo() { return videoCount() <= 0 && AdsGameManager::Instance->IsVideoReady(); }
int SpinManager::videoCount() { return Prefs::GetInt(VIDEO_COUNT_KEY); }
void SpinManager::SetVideoCount(int count) { Prefs::SetInt(VIDEO_COUNT_KEY, count); }
int SpinManager::SpinCount() { return Prefs::GetInt(SPIN_COUNT_KEY); }

int64_t SpinManager::lastTimeFreeSpin() {
    constexpr float BEYOND_ANY_CLOCK = 1e15f;
    return static_cast<int64_t>(std::clamp(Prefs::GetFloat(LAST_FREE_SPIN_KEY), -BEYOND_ANY_CLOCK, BEYOND_ANY_CLOCK));
}

void SpinManager::ResetDailyCounterTime() {
    Prefs::SetFloat(LAST_FREE_SPIN_KEY, static_cast<float>(TimeUtils::CurrentSeconds()));
}

void SpinManager::OnCreate() {
    instance = this;
    if (!IsOffered()) return HideButton();
    buttonHome = spinButton->object->AnchoredPosition();
    spinImage->color = activeColor;
    timeText->text.clear();
    if (CanSpin()) Greet();
    Start(CountDown());
}

// Not on creation, as the map's coin counter must be listening.
void SpinManager::OnFirstRun() { OnSpinCompleted(); }

void SpinManager::Greet() {
    const bool fromHome = *GameSetting::LastSceneName == "HomeScene";
    const bool hasBeenHere = Prefs::HasKey(FIRST_PLAY_STORE_KEY);
    if (fromHome) Prefs::SetInt(FIRST_PLAY_STORE_KEY, 1);
    if (fromHome && hasBeenHere && CollectQuestTutorialController::IsTutorialCompleted()) return OnSpinClick();
    AnimationShake();
}

void SpinManager::HideButton() {
    spinButton->object->SetActive(false);
    backgroundTimeImage->SetActive(false);
}

void SpinManager::OnSpinClick() {
    if (IsOffered()) levelScene->OpenPopup(SpinPopUp::PATH);
}

Routine SpinManager::CountDown() {
    while (true) {
        while (isSpinning) co_await NextFrame();
        Tick();
        co_await Seconds(1);
    }
}

void SpinManager::Tick() {
    const int64_t minutes = RemoteConfigController::Instance->GetData<SpinerData>().CountDownSpinMinutes;
    const int64_t remaining = std::max<int64_t>(lastTimeFreeSpin() + minutes * 60 - TimeUtils::CurrentSeconds(), 0);
    if (remaining == 0 && !CanSpin()) {
        SetCanSpin(true);
        SpinPopUp::SetUsedCoinForSpin(0);
        OnDailyRewarded.Raise();
        AnimationShake();
    }
    timeText->text = TimeUtils::ToClockString2(static_cast<float>(remaining));
    if (!CanSpin()) OnDailyTick.Raise(timeText->text);

    const bool isOffering = CanSpin() || CanVideo();
    backgroundTimeImage->SetActive(!isOffering);
    spinImage->color = isOffering ? activeColor : deactiveColor;
}

void SpinManager::AnimationShake() {
    StopShaking();
    shaking = Start(Shake());
}

Routine SpinManager::Shake() {
    while (true) {
        co_await Seconds(timeForReset);
        co_await Tweens::Shake(spinButton->object, shakeVector, shakeTime, shakeVibrato, static_cast<float>(randomness))
            .SetLoops(shakeLoop, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
}

void SpinManager::StopShaking() {
    shaking.Stop();
    Tweens::KillAll(spinButton->object);
    spinButton->object->SetAnchoredPosition(buttonHome);
}

int SpinManager::RandomItem(const std::vector<float>& probs) {
    float total = 0;
    for (const float weight : probs) total += std::trunc(weight);
    float point = Random::Value() * total;
    const int last = static_cast<int>(probs.size()) - 1;
    for (int index = 0; index < last; ++index) {
        if (point < probs[index]) return index;
        point -= probs[index];
    }
    return last;
}

float SpinManager::GetAngleForSpin() {
    Prefs::SetInt(SPIN_COUNT_KEY, SaturatingSum(SpinCount(), 1));
    StopShaking();

    const std::vector<SpinItem>& slots = SpinData.SpinItem();
    std::vector<int> candidates(slots.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    std::ranges::stable_sort(candidates, {}, [&](int slot) { return slots[slot].weight; });
    if (SpinCount() == 1) std::erase_if(candidates, [&](int slot) { return slots[slot].type == SpinType::None; });
    std::vector<float> weights(candidates.size());
    std::ranges::transform(candidates, weights.begin(), [&](int slot) { return slots[slot].weight; });

    const int drawn = candidates.at(RandomItem(weights));
    currentRandomItem = slots[drawn];
    Log::Info(NameOf(currentRandomItem.type));
    Prefs::SetInt(UNPAID_TYPE_KEY, static_cast<int>(currentRandomItem.type));
    Prefs::SetInt(UNPAID_AMOUNT_KEY, static_cast<int>(currentRandomItem.GetValue()));

    const int step = FULL_TURN / static_cast<int>(slots.size());
    return static_cast<float>(drawn * step + circleSpin * FULL_TURN);
}

void SpinManager::OnSpinCompleted() {
    if (!Prefs::HasKey(UNPAID_TYPE_KEY)) return;
    const auto type = static_cast<SpinType>(Prefs::GetInt(UNPAID_TYPE_KEY));
    const int amount = Prefs::GetInt(UNPAID_AMOUNT_KEY);
    // The claim goes first: granting saves, and a saved prize whose claim is still stored would be paid twice.
    Prefs::DeleteKey(UNPAID_TYPE_KEY);
    Prefs::DeleteKey(UNPAID_AMOUNT_KEY);
    Grant(type, amount);
}

SpinRewardData SpinManager::GetRewardData() const {
    const SpinItem& slot = currentRandomItem;
    const bool isNone = slot.type == SpinType::None;
    return {Sprite(slot.icon), Sprite(slot.glowIcon),
            isNone ? "Better luck next time" : fmt::format("{} {}", slot.GetValue(), NameOf(slot.type)), isNone};
}
