/*
 * Polls the target every frame, so the button wakes when a fitting component appears later.
 */
#include "devtools/panel/Inspector.h"

#include "platform/ui/Canvas.h"

void InspectorButton::OnFrame() {
    constexpr float IDLE_ALPHA = 0.35f;
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    group->interactable = function.hasTarget();
    group->alpha = group->interactable ? 1 : IDLE_ALPHA;
}
