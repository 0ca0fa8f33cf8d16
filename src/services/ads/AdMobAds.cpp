/*
 * Passes load and show calls to the display ad network and turns its reports into listener calls.
 * Loaded interstitials and videos, and failed video loads, are told at once. Closed ads and failed
 * interstitial loads only set a flag, which Update turns into a call. The interstitial and the
 * video object are made at their first load and reused, while each banner load makes a new view.
 * Banner loads are announced through the manager's static event, not the listener.
 */
#include "services/ads/AdMobAds.h"

#include "foundation/kit/Debug.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "services/ads/AdsGameManager.h"

#include <fmt/format.h>

namespace Brannock {
namespace {

using Kind = AdReport::Kind;

constexpr const char* ADMOB_TAG = "AdMobAds";

DisplayAdNetwork& Network() { return *App::GetServices().displayAds; }

} // namespace

AdMobAds::AdMobAds(const AdsGameManager& manager, const std::string& appId, AdNetwork& entry, IOnAdMobAds& listener)
    : adNetwork(entry), onAdMob(listener) {
    Network().Initialize(appId);
    // The test identifiers must be in place before the first load, because the interstitial keeps
    // the one it was made with.
    if (manager.testAd) UseTestKeys();
}

void AdMobAds::UseTestKeys() {
    DEBUG::LogWarning(ADMOB_TAG, "Test Ad : Active");
    DEBUG::LogWarning(ADMOB_TAG, "Replace all key AdMob into key test");
    adNetwork.banner = KeyTestAdMob::banner;
    adNetwork.interstitial = KeyTestAdMob::interstitial;
    adNetwork.native = KeyTestAdMob::native;
    adNetwork.video = KeyTestAdMob::video;
    DEBUG::LogWarning(ADMOB_TAG, "Key AdMob\n" + adNetwork.GetString());
}

void AdMobAds::Update() {
    // exchange clears the flag before the listener runs, so an ad that closes or fails during the
    // callback sets it again and is told at the next Update. Several closings between two updates
    // give one call.
    if (std::exchange(isVideoReawardClosed, false)) onAdMob.AdMobVideoFinished(isVideoReward);
    if (std::exchange(isIntersititialClosed, false)) onAdMob.AdMobOnAdClosedInterstitial();
    if (std::exchange(isIntersititialFail, false)) onAdMob.AdMobOnAdFailedToLoadInterstitial();
}

void AdMobAds::LoadBanner(AdSizeBanner size, AdPositionBanner position) {
    // Any size but SMART_BANNER means not full width, and any position but TOP means not at the
    // top.
    const BannerPlace place{.fullWidth = size == AdSizeBanner::SMART_BANNER,
                            .atTop = position == AdPositionBanner::TOP};
    // The assignment destroys the previous banner view. The handler is static, so it holds no
    // pointer to this adapter.
    bannerView = Network().MakeBanner(adNetwork.banner, place, OnBannerReport);
    bannerView->Load(GetRequest());
}

void AdMobAds::ShowBanner() {
    // Before the first LoadBanner there is no view, and the call does nothing.
    if (bannerView) bannerView->Show();
}

void AdMobAds::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdMobAds::OnBannerReport(const AdReport& report) {
    switch (report.kind) {
    case Kind::Loaded:
        AdsGameManager::OnBannerLoaded.Raise();
        DEBUG::Log(ADMOB_TAG, "HandleOnAdLoadedBanner event received");
        break;
    case Kind::FailedToLoad:
        DEBUG::LogError(ADMOB_TAG, "HandleOnAdFailedToLoadBanner event received with message: " + report.message);
        break;
    case Kind::Opened: DEBUG::Log(ADMOB_TAG, "HandleOnAdOpenedBanner event received"); break;
    case Kind::Closed: DEBUG::Log(ADMOB_TAG, "HandleOnAdClosedBanner event received"); break;
    case Kind::LeftApplication: DEBUG::Log(ADMOB_TAG, "HandleOnAdLeavingApplicationBanner event received"); break;
    default: break;
    }
}

void AdMobAds::LoadInterstitial() {
    // An ad that is still waiting to be shown is reported as loaded again instead of being
    // requested twice.
    if (interstitial && interstitial->IsLoaded()) {
        onAdMob.AdMobOnAdLoadedInterstitial();
        return;
    }
    // Made once, so later loads reuse the object and its handler. The handler captures this, so
    // the adapter must stay at its address.
    if (!isInitLoadInterstitial) {
        interstitial = Network().MakeInterstitial(adNetwork.interstitial,
                                                  [this](const AdReport& report) { OnInterstitialReport(report); });
        isInitLoadInterstitial = true;
    }
    interstitial->Load(GetRequest());
}

void AdMobAds::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
    } else {
        // Called from inside ShowInterstitial, not through Update, so whoever waits for the close
        // goes on even with no ad.
        onAdMob.AdMobOnAdClosedInterstitial();
    }
}

void AdMobAds::OnInterstitialReport(const AdReport& report) {
    switch (report.kind) {
    case Kind::Loaded:
        DEBUG::Log(ADMOB_TAG, "HandleAdLoadedInterstitial event received");
        onAdMob.AdMobOnAdLoadedInterstitial();
        break;
    // Only the flag is set here; the listener hears of the failure in Update.
    case Kind::FailedToLoad: isIntersititialFail = true; break;
    case Kind::Opened: DEBUG::Log(ADMOB_TAG, "HandleAdOpenedInterstitialevent received"); break;
    case Kind::Closed:
        isIntersititialClosed = true;
        DEBUG::Log(ADMOB_TAG, "HandleAdClosedInterstitial event received");
        break;
    case Kind::LeftApplication: DEBUG::Log(ADMOB_TAG, "HandleAdLeavingApplicationInterstitial event received"); break;
    default: break;
    }
}

void AdMobAds::LoadVideo() {
    if (!isInitLoadVideo) {
        rewardBasedVideo = Network().MakeRewardedVideo([this](const AdReport& report) { OnVideoReport(report); });
        isInitLoadVideo = true;
    }
    // The unit identifier goes along with each load, not with the making of the object. Unlike
    // LoadInterstitial, this asks for a load even if a video is ready.
    rewardBasedVideo->Load(GetRequest(), adNetwork.video);
}

void AdMobAds::ShowVideo() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        rewardBasedVideo->Show();
    } else {
        // The listener is told inside this call, with the same method as for a load that failed.
        onAdMob.AdMobVideoLoadFailed();
        DEBUG::Log(ADMOB_TAG, "ShowVideo Failed");
    }
}

void AdMobAds::OnVideoReport(const AdReport& report) {
    switch (report.kind) {
    case Kind::Loaded:
        DEBUG::Log(ADMOB_TAG, "HandleRewardBasedVideoLoaded event received");
        onAdMob.AdMobVideoLoaded();
        break;
    case Kind::FailedToLoad:
        DEBUG::LogError(ADMOB_TAG, "HandleRewardBasedVideoFailedToLoad event received with message: " + report.message);
        onAdMob.AdMobVideoLoadFailed();
        break;
    case Kind::Opened: DEBUG::Log(ADMOB_TAG, "HandleRewardBasedVideoOpened event received"); break;
    case Kind::Started:
        DEBUG::Log(ADMOB_TAG, "HandleRewardBasedVideoStarted event received");
        // Clears the result of the video before, so one closed early does not inherit its reward.
        // Started, Rewarded, Closed ends in AdMobVideoFinished(true); Started, Closed ends in
        // false.
        isVideoReward = false;
        break;
    case Kind::Rewarded:
        isVideoReward = true;
        DEBUG::Log(ADMOB_TAG, fmt::format("HandleRewardBasedVideoRewarded event received for {} {}",
                                          report.rewardAmount, report.message));
        break;
    case Kind::Closed:
        DEBUG::Log(ADMOB_TAG, "HandleRewardBasedVideoClosed event received");
        // The reward is read only when Update handles this flag, so a Rewarded report that arrives
        // after the close but before that Update still counts.
        isVideoReawardClosed = true;
        break;
    case Kind::LeftApplication: DEBUG::Log(ADMOB_TAG, "HandleRewardBasedVideoLeftApplication event received"); break;
    }
}

} // namespace Brannock
