#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Singleton.h"

/// Decides when the player is asked to rate the game: at most once a run, and never again after they have.
class RateController : public Singleton<RateController> {
public:
    static bool IsRated();
    /// How often the game has been started.
    static int PlayingTimes();
    static void OpenRateLink();

    /// Whether the prompt may follow a win of this level.
    bool CanShow(int level) const;
    /// Does nothing in a scene without popups; `onClose` then never runs.
    void Show(CallBack onClose);

private:
    void InitInAwake() override;
    void RatePopup_OnRatePopupClicked();

    bool isShowed = false;
};
