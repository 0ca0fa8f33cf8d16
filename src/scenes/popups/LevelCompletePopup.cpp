#include "scenes/popups/LevelCompletePopup.h"

#include "foundation/TaskUtil.h"
#include "platform/animation/Rig.h"

#include <utility>

namespace {
constexpr float SHOWN_SECONDS = 2.8f;
}

void LevelCompletePopup::OnFirstRun() {
    Popup::OnFirstRun();
    skeAni->onEvent.Subscribe(this, [this](const std::string& event) {
        if (event == completeEvent) Complete();
    });
    // A damaged rig may never raise the event, and the win popup would never come.
    const auto close = [this] {
        Complete();
        Close();
    };
    TaskUtil::Schedule(this, close, SHOWN_SECONDS);
}

void LevelCompletePopup::Complete() {
    if (!std::exchange(completed, true)) OnComplete.Raise();
}
