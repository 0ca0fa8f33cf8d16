#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Singleton.h"
#include "platform/core/Event.h"
#include "services/ads/AdListeners.h"
#include "services/ads/AdsConfiguration.h"
#include "services/ads/Waterfall.h"

#include <map>
#include <memory>

namespace Brannock {

class AdMobAds;
class VideoNetworkAds;

/// The one entry to advertising. It keeps a banner, an interstitial and a rewarded video loaded, each from the first
/// network of its priority list that delivers. Callbacks may run at once or many frames later, so wrap one that
/// captures `this` in `WhileAlive`.
class AdsGameManager : public Singleton<AdsGameManager>, public IOnAdMobAds, public IOnVideoNetworkAds {
public:
    static inline Event<> OnBannerLoaded;

    bool isRequestAdsFromServer = false;
    /// The configuration when the server is not asked or gives no usable one.
    std::vector<AdNetwork> defaultAdNetworks;
    Priority defaultPriority;
    /// Uses the unit identifiers of `KeyTestAdMob`.
    bool testAd = false;
    /// Seconds that the second network gets to load a video.
    int timeOutLoadVideo = 10;
    AdSizeBanner adSizeBanner = AdSizeBanner::BANNER;
    AdPositionBanner adPositionBanner = AdPositionBanner::BOTTOM;

    AdsGameManager();
    ~AdsGameManager() override;

    /// The callback of each of these runs when the ad has closed, or at once when none is shown.
    void ShowInterstitial(const CallBack& onCompleted = {});
    /// One time in `maxRandom` + 1.
    void ShowInterstitial(int maxRandom, const CallBack& onCompleted);
    /// Shows when a draw from 0 to 99 is at most `percent`: `percent` + 1 times in a hundred, so 0 still shows now
    /// and then and 99 always.
    void ShowInterstitialWithPercent(float percent, const CallBack& onCompleted = {});
    /// Shows none during the cool-down after the last attempt, or after the app's start.
    void ShowInterstitialWithPercentAndCheckLastTimeShow(float percent, const CallBack& onCompleted = {});
    /// `onCompleted` learns whether the reward was earned. Neither callback runs for a video that had not loaded, or
    /// one of the second network that is skipped, so never wait for them in a locked state.
    void ShowVideo(std::function<void(bool)> onCompleted, const CallBack& onFailed = {});

    /// These tell that a known network is next in line, not that it has loaded an ad.
    bool IsVideoReady() const;
    bool IsInterstitialReady() const;

    void ShowBanner();
    void HideBanner();
    static void ClearLog();

private:
    void InitInAwake() override {}
    void OnFirstRun() override;
    void OnFrame() override;

    void OnServerAnswered(const std::optional<HttpBinResponse>& reply);
    void InitDefault();
    void HandleData(const HttpBinResponse& reply);
    void InitAdsGameManager();

    std::optional<std::string> NetworkToLoad(Waterfall& waterfall) const;
    void LoadBanner();
    void LoadInterstitial();
    void LoadVideo();
    void LoadNextVideo();
    void FinishVideo(bool isReward);

    void AdMobOnAdLoadedInterstitial() override {}
    void AdMobOnAdClosedInterstitial() override;
    void AdMobOnAdFailedToLoadInterstitial() override;
    void AdMobVideoLoaded() override {}
    void AdMobVideoFinished(bool isReward) override { FinishVideo(isReward); }
    void AdMobVideoLoadFailed() override;
    void VideoNetworkLoaded() override {}
    void VideoNetworkFinished() override { FinishVideo(true); }
    void VideoNetworkLoadFailed() override;
    void VideoNetworkSkipped() override {}

    std::map<std::string, AdNetwork> dictionaryAdNetwork;
    Waterfall priorityBanner{"Banner"};
    Waterfall priorityInterstitial{"Interstitial"};
    Waterfall priorityVideo{"Video"};
    std::unique_ptr<AdMobAds> adMobAds;
    std::unique_ptr<VideoNetworkAds> videoNetworkAds;
    double lastAdsShowTime = 0;
    CallBack onShowInterstitialCompleted;
    std::function<void(bool)> onWatchVideoCompleted;
};

} // namespace Brannock
