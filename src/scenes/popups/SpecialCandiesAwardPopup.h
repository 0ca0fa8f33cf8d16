#pragma once

#include "scenes/Popup.h"

namespace Cordale::Game::Popups {

/// Announces the bonus round of a won level.
class SpecialCandiesAwardPopup : public Popup {
public:
    static constexpr float PopupTime = 1.5f;

    Routine AutoClose(float time);

private:
    void OnFirstRun() override;
};

} // namespace Cordale::Game::Popups
