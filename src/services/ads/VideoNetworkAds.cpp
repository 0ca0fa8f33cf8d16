/*
 * Wraps the platform's video network and turns its states into IOnVideoNetworkAds calls. LoadVideo
 * reports at once if the network is unsupported or a video is ready; otherwise it initialises the
 * network and checks again after the time-out. ShowVideo sends the outcome through
 * HandleShowResult. The listener can be called from inside LoadVideo or ShowVideo, so a caller
 * must be ready for re-entry.
 */
#include "services/ads/VideoNetworkAds.h"

#include "foundation/kit/Debug.h"
#include "foundation/kit/Utillib.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace Brannock {
namespace {

constexpr const char* VIDEO_TAG = "VideoNetworkAds";

// Looked up at each use and dereferenced, so the service must be set before the first call.
VideoAdNetwork& VideoAds() { return *App::GetServices().videoAds; }

} // namespace

void VideoNetworkAds::LoadVideo(const std::string& placementId) {
    if (!VideoAds().IsSupported()) {
        DEBUG::LogError(VIDEO_TAG, "The video network is not supported on this device");
        onVideoNetworkAds.VideoNetworkLoadFailed();
    } else if (VideoAds().IsReady(placementId)) {
        onVideoNetworkAds.VideoNetworkLoaded();
    } else {
        VideoAds().Initialize(gameId, /*testMode=*/true);
        DEBUG::Log(VIDEO_TAG, "HandlStartAfterDelay timeDelay = " + std::to_string(timeOutLoadVideo));
        // The wait runs on the manager and can outlast this adapter; WhileAlive guards the check
        // against that. With a time-out of 10, a video ready after two seconds is still reported
        // only after ten.
        const CallBack check = WhileAlive(this, [this] { HandlStartAfterDelay(); });
        adsGameManager->Start(Utillib::StartDelay(static_cast<float>(timeOutLoadVideo), check));
    }
}

void VideoNetworkAds::HandlStartAfterDelay() {
    // Asks about REWARDED_PLACEMENT, the one that AdsGameManager passes to LoadVideo. This single
    // check settles the load, and the listener hears of it either way.
    if (VideoAds().IsReady(REWARDED_PLACEMENT)) {
        onVideoNetworkAds.VideoNetworkLoaded();
    } else {
        onVideoNetworkAds.VideoNetworkLoadFailed();
    }
    DEBUG::Log(VIDEO_TAG, "Video loaded");
}

void VideoNetworkAds::ShowVideo(const std::string& placementId) {
    if (VideoAds().IsReady(placementId)) {
        VideoAds().Show(placementId, WhileAlive(this, [this](ShowResult result) { HandleShowResult(result); }));
    } else {
        // Reported as a failed load, so the manager moves on to the next network in its list.
        onVideoNetworkAds.VideoNetworkLoadFailed();
        DEBUG::Log(VIDEO_TAG, "ShowVideo Failed");
    }
}

void VideoNetworkAds::HandleShowResult(ShowResult result) {
    // A failed show takes the same path as a failed load. Only Finished reaches the manager's
    // FinishVideo, and so the reward.
    switch (result) {
    case ShowResult::Failed:
        DEBUG::LogError(VIDEO_TAG, "Video failed to show");
        onVideoNetworkAds.VideoNetworkLoadFailed();
        break;
    case ShowResult::Skipped:
        DEBUG::LogWarning(VIDEO_TAG, "Video was skipped - Do NOT reward the player");
        onVideoNetworkAds.VideoNetworkSkipped();
        break;
    case ShowResult::Finished:
        DEBUG::Log(VIDEO_TAG, "Video completed - Offer a reward to the player");
        onVideoNetworkAds.VideoNetworkFinished();
        break;
    }
}

} // namespace Brannock
