/*
 * Leaves the level by handing the scene change to an interstitial offer as its follow-up, unless
 * the popup is already closing.
 */
#include "scenes/popups/BackHomePopup.h"

#include "scenes/flow/SceneTransition.h"
#include "scenes/popups/Interstitial.h"
#include "services/RemoteConfigController.h"

void BackHomePopup::Back() {
    if (closing) return;
    Interstitial::OfferBefore(AdsGameConfig::percentAdsPressPopupQuit(), this,
                              [this] { transition->PerformTransition(); });
}
