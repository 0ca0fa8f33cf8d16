/*
 * Puts an interstitial, when one is ready, between a button press and its continuation.
 */
#include "scenes/popups/Interstitial.h"

#include "platform/core/Log.h"
#include "services/ads/AdsGameManager.h"

bool Interstitial::IsReady() {
    const bool ready = AdsGameManager::Instance->IsInterstitialReady();
    Log::Info(std::string("IsInterstitialReady: ") + (ready ? "True" : "False"));
    return ready;
}

void Interstitial::OfferBefore(float percent, Owner owner, CallBack next) {
    if (IsReady()) {
        AdsGameManager::Instance->ShowInterstitialWithPercent(percent, WhileAlive(owner, std::move(next)));
    } else {
        // `next` runs inside this call, so `owner` needs no check here.
        next();
    }
}
