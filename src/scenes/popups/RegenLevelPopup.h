#pragma once

#include "scenes/Popup.h"

namespace Cordale::Game::Popups {

/// Shown while the board is shuffled; the board closes it.
class RegenLevelPopup : public Popup {
public:
    float MinTime = 1.5f;
    float timer = 0;
    bool isClose = false;

    Routine AutoKill();
    /// Closes once `timer` has passed `MinTime`; until then it only notes the wish in `isClose`.
    void CloseWithMinTime();
};

} // namespace Cordale::Game::Popups
