#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

namespace Cordale::Core {

/// Base of every popup window; it sits on the root of the popup's template. Open one with `BaseScene::OpenPopup`.
/// A popup that overrides `OnCreate` or `OnFirstRun` calls this class's first.
class Popup : public Component {
public:
    /// Empty for a popup that was placed in a scene by hand.
    Ref<BaseScene> parentScene;
    /// Raised when the popup first runs, and when it starts to close.
    Event<> onOpen;
    Event<> onClose;
    /// Called just before the popup is destroyed.
    CallBack onCloseCallBack;

    /// Plays the "Close" animation, if there is an animator, and then goes. A second call does nothing.
    virtual void Close();
    virtual void CloseProgress();
    virtual Routine DestroyPopup();
    bool IsClosing() const { return closing; }

protected:
    void OnCreate() override;
    void OnFirstRun() override;

    Ref<Animator> animator;
    bool closing = false;
};

} // namespace Cordale::Core
