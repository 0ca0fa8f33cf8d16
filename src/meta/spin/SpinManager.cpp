#include "meta/spin/SpinManager.h"

#include "foundation/Counting.h"
#include "foundation/GameSetting.h"
#include "foundation/TimeUtils.h"
#include "meta/spin/SpinPopUp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/draw/Text.h"
#include "platform/json/Json.h"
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
#include <climits>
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
/// The last second of the year 9999: no clock shows a later moment.
constexpr float LATEST_MOMENT = 253402300799.0f;
/// Seconds by which a float may miss today's clock: a stored moment so little ahead of it is no clock set back.
constexpr int64_t FLOAT_ROUNDING = 256;

/// The stored value as a notice quotes it.
std::string Quoted(const char* key) { return Json::Head(Prefs::GetAsJson(key).value_or("")); }

/// None, and named, for a number that is no kind of prize.
std::optional<SpinType> StoredUnpaidType() {
    const int stored = Prefs::GetInt(UNPAID_TYPE_KEY, -1);
    if (stored >= 0 && stored <= static_cast<int>(SpinType::MiniTwister)) return static_cast<SpinType>(stored);
    Prefs::NameDamaged(UNPAID_TYPE_KEY,
                       fmt::format("{} is no prize of the wheel, nothing is paid", Quoted(UNPAID_TYPE_KEY)));
    return std::nullopt;
}

/// The most that any slot of the wheel pays of this kind.
int MostPaid(SpinType type) {
    const ::SpinData& data = SpinData::Instance();
    int64_t most = 0;
    for (const auto* slots : {&data.spinItem1, &data.spinItem2, &data.spinItem3, &data.spinItem4}) {
        for (const SpinItem& slot : *slots) {
            if (slot.type == type) most = std::max(most, slot.GetValue());
        }
    }
    return static_cast<int>(std::min<int64_t>(most, INT_MAX));
}

} // namespace

// Only 1 offers the spin; any other number is a spin taken, and no damage.
bool SpinManager::CanSpin() { return Prefs::GetInt(CAN_SPIN_KEY, 1) == 1; }
void SpinManager::SetCanSpin(bool can) { Prefs::SetInt(CAN_SPIN_KEY, can ? 1 : 0); }
bool SpinManager::CanVideo() { return videoCount() <= 0 && AdsGameManager::Instance->IsVideoReady(); }
int SpinManager::videoCount() { return Prefs::GetIntWithin(VIDEO_COUNT_KEY, 0, INT_MAX); }
void SpinManager::SetVideoCount(int count) { Prefs::SetInt(VIDEO_COUNT_KEY, count); }
int SpinManager::SpinCount() { return Prefs::GetIntWithin(SPIN_COUNT_KEY, 0, INT_MAX); }

int64_t SpinManager::lastTimeFreeSpin() {
    if (!Prefs::HasKey(LAST_FREE_SPIN_KEY)) return 0;
    const float stored = Prefs::GetFloat(LAST_FREE_SPIN_KEY, -1);
    const int64_t now = TimeUtils::CurrentSeconds();
    if (stored >= 0 && stored <= LATEST_MOMENT) {
        if (static_cast<int64_t>(stored) <= now + FLOAT_ROUNDING) return static_cast<int64_t>(stored);
        // A clock that was set back must not make the wait longer than a whole one.
    } else {
        // As for a life, a moment that cannot be read starts the wait again.
        Prefs::NameDamaged(LAST_FREE_SPIN_KEY, fmt::format("{} is no moment, the wait for a free spin starts again",
                                                           Quoted(LAST_FREE_SPIN_KEY)));
    }
    ResetDailyCounterTime();
    return now;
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
    const int64_t wait = std::max<int64_t>(minutes * 60, 0);
    const int64_t remaining = std::clamp<int64_t>(lastTimeFreeSpin() + wait - TimeUtils::CurrentSeconds(), 0, wait);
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
    const std::optional<SpinType> type = StoredUnpaidType();
    const int amount = type ? Prefs::GetIntWithin(UNPAID_AMOUNT_KEY, 0, MostPaid(*type)) : 0;
    // The claim goes first: granting saves, and a saved prize whose claim is still stored would be paid twice.
    Prefs::DeleteKey(UNPAID_TYPE_KEY);
    Prefs::DeleteKey(UNPAID_AMOUNT_KEY);
    if (type) Grant(*type, amount);
}

SpinRewardData SpinManager::GetRewardData() const {
    const SpinItem& slot = currentRandomItem;
    const bool isNone = slot.type == SpinType::None;
    return {Sprite(slot.icon), Sprite(slot.glowIcon),
            isNone ? "Better luck next time" : fmt::format("{} {}", slot.GetValue(), NameOf(slot.type)), isNone};
}
