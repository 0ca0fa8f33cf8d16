#include "scenes/popups/LevelCompletePopup.h"

#include "foundation/TaskUtil.h"
#include "platform/animation/Rig.h"

namespace {
constexpr float SHOWN_SECONDS = 2.8f;
}

void LevelCompletePopup::OnFirstRun() {
    Popup::OnFirstRun();
    skeAni->onEvent.Subscribe(this, [this](const std::string& event) {
        if (event == completeEvent) OnComplete.Raise();
    });
    const auto close = [this] { Close(); };
    TaskUtil::Schedule(this, close, SHOWN_SECONDS);
}
