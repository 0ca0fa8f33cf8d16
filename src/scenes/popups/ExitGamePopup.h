#pragma once

#include "scenes/Popup.h"

namespace Cordale::Game::Popups {

/// Asks whether to leave, for the target of the `SceneTransition` on its object, or to play on.
class ExitGamePopup : public Popup {
public:
    void OnExitButtonPressed();
    void OnResumeButtonPressed() { Close(); }
    void OnCloseButtonPressed() { Close(); }
};

} // namespace Cordale::Game::Popups
