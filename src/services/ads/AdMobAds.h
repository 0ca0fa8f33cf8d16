#pragma once

#include "foundation/Forward.h"
#include "platform/services/AdNetworks.h"
#include "services/ads/AdListeners.h"
#include "services/ads/AdsConfiguration.h"

namespace Brannock {

class AdsGameManager;

/// The unit identifiers that ask the first network for test ads.
namespace KeyTestAdMob {

inline constexpr const char* banner = "test/banner";
inline constexpr const char* interstitial = "test/interstitial";
inline constexpr const char* video = "test/video";
inline constexpr const char* advanced = "test/advanced";
inline constexpr const char* native = "test/native";

} // namespace KeyTestAdMob

/// Drives the first ad network, which serves banners, interstitials and rewarded videos.
class AdMobAds {
public:
    /// `entry` and `listener` must outlive the adapter. With the manager's `testAd` on, the entry is overwritten.
    AdMobAds(const AdsGameManager& manager, const std::string& appId, AdNetwork& entry, IOnAdMobAds& listener);

    void LoadBanner(AdSizeBanner size, AdPositionBanner position);
    void ShowBanner();
    void HideBanner();
    void LoadInterstitial();
    /// With none loaded, reports at once that it has closed.
    void ShowInterstitial();
    void LoadVideo();
    /// With none loaded, reports at once that its load has failed.
    void ShowVideo();
    /// Reports the ads that have closed or failed since the last frame.
    void Update();

    /// A fresh request with no targeting, for every load.
    static AdRequest GetRequest() { return {}; }

private:
    void UseTestKeys();
    static void OnBannerReport(const AdReport& report);
    void OnInterstitialReport(const AdReport& report);
    void OnVideoReport(const AdReport& report);

    AdNetwork& adNetwork;
    IOnAdMobAds& onAdMob;
    std::unique_ptr<BannerAd> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<RewardedVideoAd> rewardBasedVideo;
    /// The interstitial object has been made, with its handlers.
    bool isInitLoadInterstitial = false;
    /// The video's handlers are attached.
    bool isInitLoadVideo = false;
    bool isVideoReward = false;
    bool isVideoReawardClosed = false;
    bool isIntersititialClosed = false;
    bool isIntersititialFail = false;
};

} // namespace Brannock
