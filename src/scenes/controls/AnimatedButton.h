#pragma once

#include "foundation/Forward.h"
#include "platform/ui/Controls.h"

#include <string_view>

namespace Cordale::Core {

/// The button of popups and panels: it plays its press, clicks a moment later and takes no other tap for half a
/// second.
class AnimatedButton : public Control {
public:
    using ButtonClickedEvent = Event<>;

    ButtonClickedEvent onClick;

    void CancleBlockInput() { blockInput = false; }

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
