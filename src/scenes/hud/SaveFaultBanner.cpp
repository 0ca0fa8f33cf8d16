#include "scenes/hud/SaveFaultBanner.h"

#include "platform/draw/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"

namespace {

constexpr const char* SHOWING = "Showing";
constexpr float SLIDE_SECONDS = 0.3f;
/// How far above its resting place the ribbon comes from.
constexpr float DROP = 60;

} // namespace

std::string SaveFaultBanner::Shown() const {
    return ribbon && ribbon->IsActiveInHierarchy() ? message->text : std::string();
}

void SaveFaultBanner::InitInAwake() {
    restingPlace = ribbon->AnchoredPosition();
    ribbon->SetActive(false);
    ribbon->Get<Button>()->onClick.Subscribe(this, &SaveFaultBanner::Close);
}

void SaveFaultBanner::OnFrame() {
    // A copy that came with a later scene is on its way out.
    if (Instance.Get() != this) return;
    const std::optional<std::string> fault = Prefs::SaveFault();
    if (fault && !wasFailing) {
        message->text = LEAD + *fault;
        Stop(SHOWING);
        Start(ShowFor(seconds), SHOWING);
    }
    wasFailing = fault.has_value();
}

Routine SaveFaultBanner::ShowFor(float showSeconds) {
    const auto group = ribbon->Get<CanvasGroup>();
    Tweens::KillAll(group);
    Tweens::KillAll(ribbon);
    ribbon->SetActive(true);
    group->alpha = 0;
    group->blocksPointer = true;
    ribbon->SetAnchoredPosition(restingPlace + Vec2(0, DROP));
    Tweens::Fade(group, 1, SLIDE_SECONDS);
    Tweens::AnchoredMove(ribbon, restingPlace, SLIDE_SECONDS);
    co_await UnscaledSeconds(showSeconds);
    Close();
}

void SaveFaultBanner::Close() {
    Stop(SHOWING);
    const auto group = ribbon->Get<CanvasGroup>();
    group->blocksPointer = false;
    Tweens::Fade(group, 0, SLIDE_SECONDS).OnComplete(this, [this] { ribbon->SetActive(false); });
}
