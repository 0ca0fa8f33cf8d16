/*
 * Pays coins for a rewarded video in the shop. A press asks AdsGameManager for a video, and an
 * earned reward sends the analytics event and starts the coin flight to the counter. The label and
 * the payment both read GameSetting::RewardCoinVideo, so they agree.
 */
#include "services/ads/IAPButton.h"

#include "foundation/GameSetting.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/Text.h"
#include "scenes/flights/FlyViewManager.h"
#include "scenes/popups/ShopPopup.h"
#include "services/MyFirebase.h"
#include "services/ads/AdsGameManager.h"

void IAPButton::OnFirstRun() { rewardCoinText->text = std::to_string(GameSetting::RewardCoinVideo) + " coins"; }

void IAPButton::OnButtonPressed() {
    if (!AdsGameManager::Instance->IsVideoReady()) return;
    // The player's shop may be gone when the video ends, so the callback that captures `this` is
    // wrapped; the failure callback captures nothing.
    AdsGameManager::Instance->ShowVideo(WhileAlive(this, [this](bool isReward) { OnVideoCompleted(isReward); }),
                                        [] { Log::Error("Watch video failed"); });
}

void IAPButton::OnVideoCompleted(bool isReward) {
    if (!isReward) return;
    MyFirebase::Instance->SendLogEvent(MyFirebase::WATHCH_VIDEO_ADS_IN_SHOP);

    const Ref<FlyViewManager> flight = FlyViewManager::instance;
    flight->SetStoreSth(targetText);
    flight->SetTargetTran(targetTran->Position());
    flight->SetFlyObjParent(object);
    // Locked until the coins have landed, when Collect's callback unlocks it. That callback
    // touches only the popup, so it is tied to the popup's life and not to this row's.
    shopPopup->SetCanClose(false);
    SoundPlayer::Instance->PlayOneShot(SoundName::ReceiveCoinSucces);
    flight->Collect(GameSetting::RewardCoinVideo, Position(),
                    WhileAlive(shopPopup, [shop = shopPopup] { shop->SetCanClose(true); }));
}
