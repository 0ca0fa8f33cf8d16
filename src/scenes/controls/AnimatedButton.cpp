/*
 * Starts two timers for each accepted tap: one raises the click if the button still takes clicks,
 * the other lifts the block on further taps.
 */
#include "scenes/controls/AnimatedButton.h"

#include "foundation/TaskUtil.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Ui.h"

namespace {
constexpr float CLICK_DELAY = 0.1f;
constexpr float BLOCK_SECONDS = 0.5f;
} // namespace

void AnimatedButton::OnFirstRun() { animator = Get<Animator>(); }

void AnimatedButton::OnActivate() { Animate("Pressed"); }

void AnimatedButton::OnDeactivate() {
    // The routine that would lift the block ends here.
    if (!object->IsActiveInHierarchy()) CancleBlockInput();
}

void AnimatedButton::OnClick() {
    if (!interactable || blockInput) return;
    blockInput = true;
    Animate("Pressed");

    const auto unblock = [this] { CancleBlockInput(); };
    TaskUtil::Schedule(this, WhileShown([this] { onClick.Raise(); }), CLICK_DELAY);
    // `CancleBlockInput` can admit a new tap while an older timer is still running, and that timer
    // would lift the new block too early.
    unblocking.Stop();
    unblocking = TaskUtil::Schedule(this, unblock, BLOCK_SECONDS);
}

CallBack AnimatedButton::WhileShown(CallBack action) {
    // Holds a `Ref`, which can be tested after the button is destroyed.
    return [button = Ref<Control>(this), action = std::move(action)] {
        if (button && Ui::TakesClicks(button)) action();
    };
}

void AnimatedButton::Animate(std::string_view trigger) const {
    if (animator) animator->SetTrigger(trigger);
}
