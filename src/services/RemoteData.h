#pragma once

// The records that the remote configuration can replace. A member that a remote text leaves out has the value here.
// The key "Booster" holds the game configuration's `BoosterData`.

#include "board/model/manager/GameConfiguration.h"

#include <string_view>

/// The key "Ads": the chance of an interstitial at each place, out of 100, and their pacing.
struct AdsData {
    float percentAdsClosePopupWin = 100;
    float percentAdsClosePopupFailed = 100;
    float percentAdsPressPopupPlay = 30;
    float percentAdsPressPopupQuit = 100;
    float percentAdsPressMapShopClose = 30;
    float percentAdsPressMapSpinClose = 30;
    float percentAdsPressReplayGameButton = 50;
    /// Seconds of the cool-down.
    float SecondTimeForResetShowIntersitial = 60;
    /// Quest claims that pass without an interstitial.
    float CollectQuestShowAdsNumber = 5;
};

/// The key "Spiner".
struct SpinerData {
    /// Coins won on a gold slot.
    int CoinPack = 200;
    /// From one free spin to the next.
    int CountDownSpinMinutes = 30;
};

/// Puts back from `kept` every member of `record` that is out of its range, each with a notice that names `source` and
/// the member. The ranges are in docs/services.md.
void KeepInRange(AdsData& record, const AdsData& kept, std::string_view source);
void KeepInRange(BoosterData& record, const BoosterData& kept, std::string_view source);
void KeepInRange(SpinerData& record, const SpinerData& kept, std::string_view source);
