#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/ui/Controls.h"

#include <string_view>

namespace Cordale::Core {

/// The button of popups and panels: it plays its press, clicks a moment later and takes no other tap for half a
/// second. A button that is hidden in that moment, with its panel or popup, does not click.
class AnimatedButton : public Control {
public:
    using ButtonClickedEvent = Event<>;

    ButtonClickedEvent onClick;

    void CancleBlockInput() { blockInput = false; }
    /// Wraps what a click leads to when it runs later, as the click itself does: it is dropped if the button has been
    /// hidden (`Ui::TakesClicks`) or destroyed by then, so that a panel put away takes no click still under way.
    CallBack WhileShown(CallBack action);

    void OnClick() override;

private:
    void OnFirstRun() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Animate(std::string_view trigger) const;

    Ref<Animator> animator;
    RoutineHandle unblocking;
    bool blockInput = false;
};

} // namespace Cordale::Core
