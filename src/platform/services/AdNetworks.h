#pragma once

// The two kinds of ad network. As with every service, their reports arrive on the main thread in a later frame.

#include <functional>
#include <memory>
#include <string>

/// How to load an ad. It carries no targeting; the ad unit is named where the ad is made or loaded.
struct AdRequest {};

/// Something that has happened to an ad.
struct AdReport {
    enum class Kind { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeftApplication };

    Kind kind = Kind::Loaded;
    /// Why the load failed, or the type of the reward.
    std::string message{};
    int rewardAmount = 0;
};

using AdListener = std::function<void(const AdReport&)>;

struct BannerPlace {
    bool fullWidth = false;
    bool atTop = false;
};

/// A strip at an edge of the screen. It shows as soon as it has loaded, unless it has been hidden.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// An interstitial or a rewarded video. Each load is good for one showing.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// Made for one ad unit, which each load asks for.
class InterstitialAd : public FullScreenAd {
public:
    virtual void Load(const AdRequest& request) = 0;
};

/// Each load names its ad unit.
class RewardedVideoAd : public FullScreenAd {
public:
    virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
};

/// A network that serves banners, interstitials and rewarded videos.
class DisplayAdNetwork {
public:
    virtual ~DisplayAdNetwork() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerAd> MakeBanner(const std::string& unitId, BannerPlace place, AdListener listener) = 0;
    virtual std::unique_ptr<InterstitialAd> MakeInterstitial(const std::string& unitId, AdListener listener) = 0;
    virtual std::unique_ptr<RewardedVideoAd> MakeRewardedVideo(AdListener listener) = 0;
};

enum class ShowResult { Failed, Skipped, Finished };

/// A network that serves rewarded videos only. It loads them by itself once it is initialised, and says nothing of it.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> done) = 0;
};
