/*
 * Offers a network check, a delayed callback, a switch for an object's direct children, decimal
 * rounding and a button press animation.
 */
#include "foundation/kit/Utillib.h"

#include "foundation/kit/Debug.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace Brannock {

bool Utillib::CheckConnection() {
    if (App::GetServices().IsOnline()) return true;
    DEBUG::LogError(TAG, "Error. Check internet connection!");
    return false;
}

Routine Utillib::StartDelay(float timeDelay, CallBack callBack) {
    co_await Seconds(timeDelay);
    callBack();
}

void Utillib::SetActiveChild(Ref<Object> parent, bool isActive) {
    for (const auto child : parent->Children()) child->SetActive(isActive);
}

float MathUtil::Round(float value, int digits) {
    const float factor = std::pow(10.f, static_cast<float>(digits));
    // Shifts the wanted decimals in front of the point, rounds and shifts back. With one digit,
    // 0.25 becomes 2.5, then 2, and returns 0.2; 0.75 becomes 7.5, then 8, and returns 0.8.
    return std::nearbyint(value * factor) / factor;
}

void MyTween::AninButtonClickScaleUpToDown(Ref<Object> pressed, MyTweenCompleted callBack) {
    constexpr float SWELL = 0.2f;
    constexpr float SECONDS = 0.1f;
    // The press itself is the lock, so that one whose object is destroyed halfway does not block all later ones.
    static Tween press;
    const bool isClick = !press.IsActive();
    // `press` is shared by all callers, so a press on one object also holds off the others. A
    // refused press drops its callback too.
    if (!isClick) return;
    // Must be read after the check above: in the middle of a press it would take a swollen size as
    // the one to return to. From 1 the object grows to 1.2 and is back after 0.2 seconds.
    const float restScale = pressed->Scale().x;
    press = Sequence(pressed)
                .Append(Tweens::Scale(pressed, restScale + SWELL, SECONDS))
                .Append(Tweens::Scale(pressed, restScale, SECONDS))
                .OnComplete(pressed, std::move(callBack));
}

} // namespace Brannock
