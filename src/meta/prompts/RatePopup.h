#pragma once

#include "platform/core/Event.h"
#include "scenes/Popup.h"

/// Asks the player to rate the game.
class RatePopup : public Popup {
public:
    static inline Event<> OnRatePopupClicked;

    void RateClicked();

private:
    void OnFirstRun() override;
};
