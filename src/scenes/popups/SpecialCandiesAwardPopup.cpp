/*
 * Closes the popup by itself, `PopupTime` seconds after its first run.
 */
#include "scenes/popups/SpecialCandiesAwardPopup.h"

void SpecialCandiesAwardPopup::OnFirstRun() {
    Popup::OnFirstRun();
    Start(AutoClose(PopupTime));
}

Routine SpecialCandiesAwardPopup::AutoClose(float time) {
    co_await Seconds(time);
    Close();
}
