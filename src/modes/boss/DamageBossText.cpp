/*
 * Floats a damage number upward while it fades, and restores the pooled object for its next use.
 */
#include "modes/boss/DamageBossText.h"

#include "foundation/ObjectPool.h"
#include "platform/draw/Text.h"
#include "platform/tween/Tween.h"

void DamageBossText::OnCreate() {
    constexpr float TIME_LEFT_UNSEEN = 0.1f;
    Duration = Get<AutoKillPooled>()->time - TIME_LEFT_UNSEEN;
    mText = Get<Text>();
    mColor = mText->color;
}

void DamageBossText::OnActivate() {
    object->SetScale(1);
    // The last fade left the text transparent.
    mText->color = mColor;
}

void DamageBossText::OnDeactivate() {
    // A tween left running would move or fade the text in its next use.
    Tweens::KillAll(object);
    Tweens::KillAll(mText);
}

void DamageBossText::SetText(int damage) {
    mText->text = "-" + std::to_string(damage);
    Tweens::MoveY(object, Position().y + 1, Duration);
    Tweens::Fade(mText, 0, Duration).SetEase(Ease::InOutSine);
}
