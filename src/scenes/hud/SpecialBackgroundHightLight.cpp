/*
 * Tints the sprite from clear to a colour and back in 0.4 seconds. `Fade` does not switch the
 * object on itself.
 */
#include "scenes/hud/SpecialBackgroundHightLight.h"

#include "platform/draw/Renderers.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float fadeInDuration = 0.2f;
constexpr float fadeOutDuration = 0.2f;

} // namespace

void SpecialBackgroundHightLight::Fade(Color color) {
    object->SetScale(1);
    sRender->color = color.WithAlpha(0);
    // The closing callback of an earlier flash would otherwise switch the object off in the middle
    // of this one.
    Tweens::KillAll(this);
    Sequence(this)
        .Append(Tweens::Tint(sRender, color, fadeInDuration).SetEase(Ease::OutBounce))
        .Append(Tweens::Fade(Ref<Drawable>(sRender), 0, fadeOutDuration))
        .AppendCallback([this] { object->SetActive(false); });
}
