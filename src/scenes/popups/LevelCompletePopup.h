#pragma once

#include "scenes/Popup.h"

#include <string>

/// The cheer at the end of a won level. It tells when the win popup is due, and closes itself.
class LevelCompletePopup : public Popup {
public:
    Ref<Rig> skeAni;
    /// The event of the animation that raises `OnComplete`; it is raised on closing at the latest.
    std::string completeEvent;
    Event<> OnComplete;

private:
    void OnFirstRun() override;
    void Complete();

    bool completed = false;
};
