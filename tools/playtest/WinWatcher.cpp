/*
 * Follows one level from a callback that runs after each frame. Look marks a win as waiting, the
 * popup settles it, and Close counts one that still waits and resets the flags for the next.
 */
#include "playtest/WinWatcher.h"

#include "board/engine/GameBoard.h"
#include "foundation/GameSetting.h"
#include "platform/storage/Prefs.h"
#include "playtest/Playthrough.h"
#include "scenes/map/StarSystem.h"
#include "scenes/popups/WinPopup.h"

namespace {

bool IsPopupShowing() { return !Object::FindAll<WinPopup>().empty(); }

} // namespace

WinWatcher::WinWatcher(Playthrough& playthrough, int levelNumber)
    : game(playthrough), level(levelNumber), record(Record()) {
    game.afterFrame = [this] { Look(); };
}

// The callback holds this object's address, so it must go first.
WinWatcher::~WinWatcher() { game.afterFrame = {}; }

int WinWatcher::Unshown() {
    if (IsPopupShowing()) awaitingPopup = false;
    Close();
    return unshown;
}

std::pair<int, int> WinWatcher::Record() const { return {StarSystem::StarsOfLevel(level), GameSetting::NextLevel()}; }

void WinWatcher::Look() {
    const Ref<GameBoard> board = GameBoard::Instance;
    const bool isWon = board && board->isComplete;
    const std::pair<int, int> now = Record();
    const bool isRecorded = std::exchange(record, now) != now;
    if (IsPopupShowing()) {
        // Stays set while the board is won, so closing the popup does not make the win wait again.
        popupShown = true;
        awaitingPopup = false;
    } else if ((isWon || isRecorded) && !popupShown) {
        awaitingPopup = true;
    }
    if (!isWon) Close();
}

void WinWatcher::Close() {
    if (std::exchange(awaitingPopup, false)) ++unshown;
    popupShown = false;
}
