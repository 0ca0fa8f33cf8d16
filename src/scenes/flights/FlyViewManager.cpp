/*
 * Credits coins at once and then sends out icons that make a counter catch up. The counter shows
 * the real amount less `coinFake`, so each landing raises it by that icon's value. Collect starts
 * LaunchIcons, which starts one FlyIcon for each value and runs the callback once `listFlyObj` is
 * empty.
 */
#include "scenes/flights/FlyViewManager.h"

#include "board/model/manager/CoinsSystem.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/Counting.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/draw/Text.h"
#include "platform/tween/Tween.h"
#include "scenes/flights/ObjFly.h"

namespace {

constexpr float LAUNCH_INTERVAL = 0.06f;
constexpr float POP_SECONDS = 0.75f;
constexpr float POP_REACH = 1;
constexpr float FLIGHT_SECONDS = 0.75f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.25f;

struct IconStep {
    int upToCoins;
    int icons;
};
constexpr IconStep ICON_STEPS[] = {{1, 1},  {3, 2},  {6, 3},  {9, 4},    {20, 5},  {30, 6},
                                   {40, 7}, {50, 8}, {60, 9}, {150, 10}, {300, 15}};
constexpr int MOST_ICONS = 20;

int IconCount(int coins) {
    // The first bound that is not exceeded wins, so the table must stay in ascending order: 9
    // coins give 4 icons, 10 give 5, and 301 pass every step and give 20.
    for (const IconStep& step : ICON_STEPS) {
        if (coins <= step.upToCoins) return step.icons;
    }
    return MOST_ICONS;
}

std::string WithGroupSeparators(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works back from the end three digits at a time and stops at the first digit, past any sign:
    // 1234567 becomes 1,234,567, while -123 stays as it is.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(static_cast<size_t>(at), ",");
    return text;
}

} // namespace

std::vector<int> FlyViewManager::IconValues(int n) {
    if (n <= 0) return {};
    const int count = IconCount(n);
    std::vector<int> values(static_cast<size_t>(count), n / count);
    // The last icon takes the remainder, so that the values add up to `n`: 23 coins make six
    // icons, five worth 3 and one worth 8.
    values.back() += n % count;
    return values;
}

void FlyViewManager::Collect(int n, Vec2 position, CallBack callBack) {
    PuzzleMatchManager::Instance->coinsSystem->BuyCoins(n);
    // No icon would ever make up for an amount below zero.
    if (n > 0) coinFake += n;
    Start(LaunchIcons(n, position, std::move(callBack)));
}

void FlyViewManager::CollectInCenter(int n, CallBack callBack) {
    if (n != 0) Collect(n, Vec2(0), std::move(callBack));
}

void FlyViewManager::CollectFromMousePosition(int n, CallBack callBack) {
    if (n != 0) Collect(n, Input::PointerPosition(), std::move(callBack));
}

void FlyViewManager::OnCreate() {
    // A later manager destroys itself and leaves the first one, which outlives its scene, in
    // charge.
    if (instance) {
        object->Destroy();
        return;
    }
    instance = this;
    object->KeepAcrossScenes();
}

Routine FlyViewManager::LaunchIcons(int n, Vec2 position, CallBack callBack) {
    const std::vector<int> values = IconValues(n);
    for (const int value : values) {
        Start(FlyIcon(value, position));
        co_await Seconds(LAUNCH_INTERVAL);
    }
    co_await Until([this] { return listFlyObj.empty(); });
    if (callBack) callBack();
}

// The icon goes with its panel if the screen is left on the way, and its value must be settled all the same.
Routine FlyViewManager::FlyIcon(int value, Vec2 position) {
    const Ref<ObjFly> icon = flyObj.Instantiate(flyObjParent ? flyObjParent : object)->Get<ObjFly>();
    icon->SetPosition(position);
    listFlyObj.push_back(icon);
    const Vec2 offset{Random::Range(-POP_REACH, POP_REACH), Random::Range(-POP_REACH, POP_REACH)};
    icon->FlySlowDownTo(position + offset, POP_SECONDS);
    RefreshCounter();
    co_await Seconds(POP_SECONDS);

    if (icon) icon->FlyTo(targetVec, FLIGHT_SECONDS, {});
    // Timed on its own and not by the icon's landing, so the lines below run even when the icon is
    // gone.
    co_await Seconds(FLIGHT_SECONDS);

    coinFake -= value;
    RefreshCounter();
    PulseCounter();
    // Dead references are swept out along with this icon, so that the list can become empty and
    // LaunchIcons can go on.
    std::erase_if(listFlyObj, [icon](Ref<ObjFly> other) { return !other || other == icon; });
    if (icon) icon->object->Destroy();
}

void FlyViewManager::RefreshCounter() const {
    if (storeSth) storeSth->text = WithGroupSeparators(SaturatingSum(CoinsSystem::Coin(), -coinFake));
}

void FlyViewManager::PulseCounter() const {
    if (!storeSth) return;
    const Ref<Object> counter = storeSth->object;
    Tweens::Scale(counter, PULSE_SCALE, PULSE_SECONDS).OnComplete(counter, [counter] {
        Tweens::Scale(counter, 1, PULSE_SECONDS);
    });
}
