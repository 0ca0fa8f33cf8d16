/*
 * Logs the popup's first run and the click on its rate button, which it passes on through
 * OnRatePopupClicked.
 */
#include "meta/prompts/RatePopup.h"

#include "services/MyFirebase.h"

void RatePopup::OnFirstRun() {
    Popup::OnFirstRun();
    MyFirebase::Instance->SendLogEvent(MyFirebase::OPEN_POPUP_RATE);
}

void RatePopup::RateClicked() {
    MyFirebase::Instance->SendLogEvent(MyFirebase::CLICK_BUTTON_RATE);
    OnRatePopupClicked.Raise();
}
