#include "services/ads/VideoNetworkAds.h"

#include "foundation/kit/Debug.h"
#include "foundation/kit/Utillib.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace Brannock {
namespace {

constexpr const char* TAG = "VideoNetworkAds";

VideoAdNetwork& Network() { return *App::GetServices().videoAds; }

} // namespace

void VideoNetworkAds::LoadVideo(const std::string& placementId) {
    if (!Network().IsSupported()) {
        DEBUG::LogError(TAG, "The video network is not supported on this device");
        onVideoNetworkAds.VideoNetworkLoadFailed();
    } else if (Network().IsReady(placementId)) {
        onVideoNetworkAds.VideoNetworkLoaded();
    } else {
        Network().Initialize(gameId, /*testMode=*/true);
        DEBUG::Log(TAG, "HandlStartAfterDelay timeDelay = " + std::to_string(timeOutLoadVideo));
        const CallBack check = WhileAlive(this, [this] { HandlStartAfterDelay(); });
        adsGameManager->Start(Utillib::StartDelay(static_cast<float>(timeOutLoadVideo), check));
    }
}

void VideoNetworkAds::HandlStartAfterDelay() {
    if (Network().IsReady(REWARDED_PLACEMENT)) {
        onVideoNetworkAds.VideoNetworkLoaded();
    } else {
        onVideoNetworkAds.VideoNetworkLoadFailed();
    }
    DEBUG::Log(TAG, "Video loaded");
}

void VideoNetworkAds::ShowVideo(const std::string& placementId) {
    if (Network().IsReady(placementId)) {
        Network().Show(placementId, WhileAlive(this, [this](ShowResult result) { HandleShowResult(result); }));
    } else {
        onVideoNetworkAds.VideoNetworkLoadFailed();
        DEBUG::Log(TAG, "ShowVideo Failed");
    }
}

void VideoNetworkAds::HandleShowResult(ShowResult result) {
    switch (result) {
    case ShowResult::Failed:
        DEBUG::LogError(TAG, "Video failed to show");
        onVideoNetworkAds.VideoNetworkLoadFailed();
        break;
    case ShowResult::Skipped:
        DEBUG::LogWarning(TAG, "Video was skipped - Do NOT reward the player");
        onVideoNetworkAds.VideoNetworkSkipped();
        break;
    case ShowResult::Finished:
        DEBUG::Log(TAG, "Video completed - Offer a reward to the player");
        onVideoNetworkAds.VideoNetworkFinished();
        break;
    }
}

} // namespace Brannock
