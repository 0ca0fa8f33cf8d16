#pragma once

namespace Brannock {

/// What `AdMobAds` reports, always on the main thread.
class IOnAdMobAds {
public:
    virtual ~IOnAdMobAds() = default;
    virtual void AdMobOnAdLoadedInterstitial() = 0;
    virtual void AdMobOnAdClosedInterstitial() = 0;
    virtual void AdMobOnAdFailedToLoadInterstitial() = 0;
    virtual void AdMobVideoLoaded() = 0;
    virtual void AdMobVideoFinished(bool isReward) = 0;
    virtual void AdMobVideoLoadFailed() = 0;
};

/// What `VideoNetworkAds` reports, always on the main thread.
class IOnVideoNetworkAds {
public:
    virtual ~IOnVideoNetworkAds() = default;
    virtual void VideoNetworkLoaded() = 0;
    virtual void VideoNetworkFinished() = 0;
    virtual void VideoNetworkLoadFailed() = 0;
    virtual void VideoNetworkSkipped() = 0;
};

} // namespace Brannock
