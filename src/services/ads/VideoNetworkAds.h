#pragma once

#include "platform/objects/Object.h"
#include "platform/services/AdNetworks.h"
#include "services/ads/AdListeners.h"

namespace Brannock {

/// Drives the second ad network, which serves rewarded videos only. That network does not tell when a video has
/// loaded, so the adapter gives it some seconds and then asks.
class VideoNetworkAds : public Tracked {
public:
    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

    /// The wait runs on `manager`. `listener` must outlive the adapter.
    VideoNetworkAds(Ref<Component> manager, std::string game, IOnVideoNetworkAds& listener, int timeOut)
        : adsGameManager(manager), gameId(std::move(game)), onVideoNetworkAds(listener), timeOutLoadVideo(timeOut) {}

    void LoadVideo(const std::string& placementId);
    /// With none ready, reports at once that its load has failed.
    void ShowVideo(const std::string& placementId);

private:
    void HandlStartAfterDelay();
    void HandleShowResult(ShowResult result);

    Ref<Component> adsGameManager;
    std::string gameId;
    IOnVideoNetworkAds& onVideoNetworkAds;
    int timeOutLoadVideo;
};

} // namespace Brannock
