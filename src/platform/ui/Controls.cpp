/*
 * Turns clicks and drags into toggle and slider state. SetOn and SetValue store the new state
 * first, then refresh the visuals, then raise onChanged; an unchanged value stops them early, so
 * listeners hear of real changes only.
 */
#include "platform/ui/Controls.h"

#include "platform/animation/Animator.h"
#include "platform/core/Input.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

void Button::OnPress() {
    if (const auto animator = Get<Animator>()) animator->SetTrigger("Down");
}

void Button::OnRelease() {
    if (const auto animator = Get<Animator>()) animator->SetTrigger("Up");
}

void Toggle::OnCreate() {
    if (mark) mark->SetActive(on);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (mark) mark->SetActive(on);
    onChanged.Raise(on);
}

void Toggle::OnClick() {
    // Flipped before the click is raised, so onClick listeners already read the new state.
    SetOn(!on);
    Button::OnClick();
}

void Slider::SetValue(float newValue) {
    newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onChanged.Raise(value);
}

void Slider::OnPress() { MoveTo(Input::PointerPosition()); }

void Slider::OnDrag(Vec2 /*from*/, Vec2 to) { MoveTo(to); }

void Slider::MoveTo(Vec2 point) {
    const Rect track = object->WorldRect();
    // With min 0, max 10 and a track from x 100 to 300, a pointer at 150 gives 2.5.
    if (track.Size().x > 0) SetValue(Lerp(min, max, (point.x - track.min.x) / track.Size().x));
}

void Slider::ShowValue() {
    const float share = max > min ? (value - min) / (max - min) : 0;
    const Rect track = object->LocalRect();
    if (handle) handle->SetLocalPosition({Lerp(track.min.x, track.max.x, share), track.Center().y});
    if (fill) fill->fillAmount = share;
}
