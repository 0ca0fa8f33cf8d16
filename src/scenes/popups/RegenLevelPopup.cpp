/*
 * Closes the popup after a fixed wait, or on request once `timer` is past `MinTime`.
 */
#include "scenes/popups/RegenLevelPopup.h"

namespace {
constexpr float AUTO_KILL_SECONDS = 3;
}

Routine RegenLevelPopup::AutoKill() {
    co_await Seconds(AUTO_KILL_SECONDS);
    Close();
}

void RegenLevelPopup::CloseWithMinTime() {
    if (timer <= MinTime) {
        isClose = true;
    } else {
        Close();
    }
}
