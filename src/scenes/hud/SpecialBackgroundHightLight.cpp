#include "scenes/hud/SpecialBackgroundHightLight.h"

#include "platform/draw/Renderers.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float FADE_IN_DURATION = 0.2f;
constexpr float FADE_OUT_DURATION = 0.2f;

} // namespace

void SpecialBackgroundHightLight::Fade(Color color) {
    object->SetScale(1);
    sRender->color = color.WithAlpha(0);
    Tweens::KillAll(this);
    Sequence(this)
        .Append(Tweens::Tint(sRender, color, FADE_IN_DURATION).SetEase(Ease::OutBounce))
        .Append(Tweens::Fade(Ref<Drawable>(sRender), 0, FADE_OUT_DURATION))
        .AppendCallback([this] { object->SetActive(false); });
}
