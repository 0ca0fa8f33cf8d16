/*
 * Links screens to AdsGameManager: a scene change or another step can wait behind an interstitial,
 * banners are hidden or shown, and a video button takes its look from IsVideoReady.
 * LoadSceneWithAds lets the ad's callback set the loadScene flag, which OnFrame turns into the
 * transition, while LoadSceneWithAdsVer2 hands the caller's callback straight on. The code goes
 * through AdsGameManager::Instance, so the manager must exist before these components run.
 */
#include "services/ads/AdPlacements.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "scenes/controls/AnimatedButton.h"
#include "scenes/flow/SceneTransition.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"

float AdsGameLoading::Percent() const {
    switch (type) {
    case AdsShowType::ClosePopUpWin: return AdsGameConfig::percentAdsClosePopupWin();
    case AdsShowType::ClosePopUpFail: return AdsGameConfig::percentAdsClosePopupFailed();
    case AdsShowType::ClickPlayButton: return AdsGameConfig::percentAdsPressPopupPlay();
    }
    // Reached only by a value outside the three cases. A result of 0 still lets an ad through when
    // the manager draws 0.
    return 0;
}

void AdsGameLoading::LoadSceneWithAds() {
    Log::Info("LoadSceneWithAds click ");
    if (!AdsGameManager::Instance->IsInterstitialReady()) {
        Log::Info("AdsGameLoading Ads Faild");
        sceneTransition->PerformTransition();
        return;
    }
    Log::Info("AdsGameLoading Ads start Show");
    // Only sets a flag, so the scene changes from this component's own frame step and not inside
    // the ad's callback. The ad may close many frames later, hence WhileAlive around the captured
    // `this`.
    const CallBack loadInNextFrame = WhileAlive(this, [this] {
        Log::Info("AdsGameLoading Ads LoadSceneCompletedCallback");
        loadScene = true;
    });
    AdsGameManager::Instance->ShowInterstitialWithPercent(Percent(), loadInNextFrame);
}

void AdsGameLoading::LoadSceneWithAdsVer2(const CallBack& callback) const {
    if (AdsGameManager::Instance->IsInterstitialReady()) {
        AdsGameManager::Instance->ShowInterstitialWithPercent(Percent(), callback);
    } else if (callback) {
        callback();
    }
}

void AdsGameLoading::OnFrame() {
    // The exchange clears the flag before the transition, so one callback leads to one transition.
    if (std::exchange(loadScene, false)) sceneTransition->PerformTransition();
}

void HideBannerAtLoadingScene::OnFirstRun() {
    // Subscribes because a banner can finish loading after this scene has begun.
    AdsGameManager::OnBannerLoaded.Subscribe(this, [] { AdsGameManager::Instance->HideBanner(); });
    Tweens::Move(object, {0, 1}, 1);
}

void ShowBannerAtStartScene::OnFirstRun() { AdsGameManager::Instance->ShowBanner(); }

void CheckingExistVideoRewardButton::OnActivate() {
    const bool ready = AdsGameManager::Instance->IsVideoReady();
    canvasGroup->alpha = ready ? 1 : disableAlpha;
    aniButton->interactable = ready;
}
