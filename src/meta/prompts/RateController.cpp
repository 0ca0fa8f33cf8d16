/*
 * Counts game starts, decides after which levels the rating prompt may appear, and opens it. A
 * click in the popup arrives through the static OnRatePopupClicked event, which opens the store
 * page, stores the rated mark and closes the popup.
 */
#include "meta/prompts/RateController.h"

#include "foundation/Counting.h"
#include "meta/prompts/RatePopup.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"
#include "scenes/BaseScene.h"

#include <climits>

namespace {
constexpr const char* RATED_KEY = "Rated";
constexpr const char* PLAYING_TIMES_KEY = "PlayingTimes";
constexpr int FIRST_LEVEL_TO_ASK = 12;
constexpr int LEVELS_BETWEEN_ASKING = 5;
} // namespace

bool RateController::IsRated() { return Prefs::GetInt(RATED_KEY) == 1; }

int RateController::PlayingTimes() { return Prefs::GetIntWithin(PLAYING_TIMES_KEY, 0, INT_MAX); }

void RateController::OpenRateLink() { App::GetServices().links->Open(App::GetServices().StorePageAddress()); }

void RateController::InitInAwake() {
    // The saturating sum holds the counter at INT_MAX instead of overflowing.
    Prefs::SetInt(PLAYING_TIMES_KEY, SaturatingSum(PlayingTimes(), 1));
    RatePopup::OnRatePopupClicked.Subscribe(this, &RateController::RatePopup_OnRatePopupClicked);
}

// Allows levels 12, 17, 22 and so on. The lower bound is needed beside the remainder, which is
// also zero for level 7.
bool RateController::CanShow(int level) const {
    return !isShowed && !IsRated() && level >= FIRST_LEVEL_TO_ASK &&
           (level - FIRST_LEVEL_TO_ASK) % LEVELS_BETWEEN_ASKING == 0;
}

void RateController::Show(CallBack onClose) {
    const auto scene = Object::Root().GetInChildren<BaseScene>();
    // Returning before isShowed is set leaves the prompt available for a later scene in the same
    // run.
    if (!scene) return;
    isShowed = true;
    scene->OpenPopup<RatePopup>("Popups/RatePopup", [onClose = std::move(onClose)](Ref<RatePopup> popup) {
        if (onClose) popup->onClose.Subscribe(popup, onClose);
    });
}

void RateController::RatePopup_OnRatePopupClicked() {
    OpenRateLink();
    Prefs::SetInt(RATED_KEY, 1);
    if (const auto popup = Object::Root().GetInChildren<RatePopup>()) popup->Close();
}
