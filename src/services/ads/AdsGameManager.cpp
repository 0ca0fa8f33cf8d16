/*
 * Loads and shows ads by walking one Waterfall for each kind of ad. OnFirstRun takes the
 * configuration from the server or the defaults, and HandleData fills the waterfalls and the
 * network map, creates the adapters and starts the first loads. The adapters report back through
 * the listener methods: a failed load advances the waterfall, while a closed interstitial or
 * finished video resets it, runs the stored callback and loads again. Until HandleData has run,
 * the waterfalls are empty and the adapters null, so the readiness checks give false and the
 * banner calls do nothing.
 */
#include "services/ads/AdsGameManager.h"

#include "foundation/kit/Debug.h"
#include "foundation/kit/Utillib.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdMobAds.h"
#include "services/ads/VideoNetworkAds.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brannock {
namespace {

using namespace ListAdNetwork;

constexpr const char* TAG = "AdsGameManager";
/// What both networks are given in place of an account's identifier.
constexpr const char* APP_ID = "unexpected_platform";

// These names count as recognised although no adapter loads them, so loading code has to test for
// them separately.
bool HasNoAdapter(const std::string& name) { return name == FACEBOOK || name == VUNGLE; }
bool IsRecognised(const std::string& name) { return name == ADMOB || name == VIDEO_NETWORK || HasNoAdapter(name); }

void RunIfSet(const CallBack& callback) {
    if (callback) callback();
}

Waterfall ReadPriority(const char* kind, const std::optional<std::string>& names, size_t networks) {
    // An absent or empty text still gives one entry, an empty one, so the logged length is then 1.
    // NetworkToLoad steps over it.
    Waterfall waterfall(kind, names.value_or(""), networks);
    DEBUG::Log(TAG, fmt::format("priority{} = {}, Length = {}", kind, names.value_or(""), waterfall.Length()));
    return waterfall;
}

} // namespace

AdsGameManager::AdsGameManager() = default;
AdsGameManager::~AdsGameManager() = default;

void AdsGameManager::OnFrame() {
    if (adMobAds) adMobAds->Update();
}

void AdsGameManager::ClearLog() { DEBUG::ClearLog(); }

// The configuration

void AdsGameManager::OnFirstRun() {
    // The connection is checked only if the server is wanted at all. The reply can arrive after
    // this component has gone, hence WhileAlive.
    if (isRequestAdsFromServer && Utillib::CheckConnection()) {
        IHttpBinInterface::GetAdsConfiguration(
            WhileAlive(this, [this](const std::optional<HttpBinResponse>& reply) { OnServerAnswered(reply); }));
    } else {
        DEBUG::LogError(TAG, "CheckConnection FAIL, InitDefault Or isRequestAdsFromServer = false");
        InitDefault();
    }
}

void AdsGameManager::OnServerAnswered(const std::optional<HttpBinResponse>& reply) {
    if (reply) {
        DEBUG::Log(TAG, "Get manager ads SUCCESS");
        HandleData(*reply);
    } else {
        DEBUG::LogError(TAG, "Get manager ads FAIL");
        DEBUG::LogError(TAG, "Get manager ads FAIL, InitDefault");
        InitDefault();
    }
}

void AdsGameManager::InitDefault() {
    const Advertisement defaults{defaultPriority, defaultAdNetworks};
    // The defaults must pass the same test as a server reply, because HandleData relies on it.
    // There is nothing left to fall back on, so a failure throws.
    if (!defaults.IsUsable()) throw std::runtime_error("The default ads configuration is unusable");
    HandleData({{defaults}});
}

void AdsGameManager::HandleData(const HttpBinResponse& reply) {
    const auto& [priority, adNetworks] = reply.data.advertisement;
    // The number of networks also limits each waterfall: with the text "ADMOB,HOUSE_VIDEO" and one
    // configured network, only the first entry is tried.
    priorityBanner = ReadPriority("Banner", priority.banner, adNetworks.size());
    priorityInterstitial = ReadPriority("Interstitial", priority.interstitial, adNetworks.size());
    // Native ads are only logged: the game has no place for one.
    ReadPriority("Native", priority.native, adNetworks.size());
    priorityVideo = ReadPriority("Video", priority.video, adNetworks.size());

    DEBUG::Log(TAG, "HandleData: List AdNetwork");
    for (const AdNetwork& network : adNetworks) {
        // emplace would keep the first of two equal names, but IsUsable has already ruled out
        // duplicates.
        dictionaryAdNetwork.emplace(network.nameAdNetwork, network);
        DEBUG::Log(TAG, network.GetString());
    }

    // The order matters: creating the adapters reads the network map filled above, and the loads
    // below use both the adapters and the waterfalls.
    InitAdsGameManager();
    LoadBanner();
    LoadInterstitial();
    LoadVideo();
}

void AdsGameManager::InitAdsGameManager() {
    // at() throws for a missing name; IsUsable has made sure that ADMOB is there.
    adMobAds = std::make_unique<AdMobAds>(*this, APP_ID, dictionaryAdNetwork.at(ADMOB), *this);
    // The manager goes in twice, as the component that runs the adapter's wait and as its
    // listener. The time-out is copied here, so a later change to timeOutLoadVideo does not reach
    // this adapter.
    videoNetworkAds = std::make_unique<VideoNetworkAds>(this, APP_ID, *this, timeOutLoadVideo);
}

/// Moves past empty entries. There is nothing to load when the list runs out or names a network that is not configured.
std::optional<std::string> AdsGameManager::NetworkToLoad(Waterfall& waterfall) const {
    // With ",ADMOB" and two networks, entry 0 is empty, Advance moves to 1 and ADMOB is returned.
    // The index stays there, so a later show call sees the same network. An exhausted list also
    // reads as empty, so the result of Advance is what ends the loop.
    while (waterfall.Current().empty()) {
        if (!waterfall.Advance()) return {};
    }
    if (dictionaryAdNetwork.contains(waterfall.Current())) return waterfall.Current();
    DEBUG::LogError(TAG, fmt::format("Load{} nameAdNetwork not match dictionaryAdNetwork "
                                     "(Tên AdNetwork ưu tiên không có trong list AdNetwork)",
                                     waterfall.Kind()));
    DEBUG::LogError(TAG, fmt::format("Load{} : Failed and return", waterfall.Kind()));
    return {};
}

// The banner

void AdsGameManager::LoadBanner() {
    // An empty optional is unequal to any name, so this one comparison also covers the case of
    // nothing to load.
    if (NetworkToLoad(priorityBanner) == ADMOB) adMobAds->LoadBanner(adSizeBanner, adPositionBanner);
}

void AdsGameManager::ShowBanner() {
    if (adMobAds) adMobAds->ShowBanner();
}

void AdsGameManager::HideBanner() {
    if (adMobAds) adMobAds->HideBanner();
}

// Interstitials

bool AdsGameManager::IsInterstitialReady() const { return IsRecognised(priorityInterstitial.Current()); }

void AdsGameManager::LoadInterstitial() {
    const auto name = NetworkToLoad(priorityInterstitial);
    if (name == ADMOB) {
        DEBUG::Log(TAG, "Start LoadInterstitial AdMob");
        adMobAds->LoadInterstitial();
    } else if (name && !HasNoAdapter(*name)) {
        DEBUG::Log(TAG, "LoadInterstitial : Failed");
    }
}

void AdsGameManager::ShowInterstitial(const CallBack& onCompleted) {
    // Stamped before it is known whether an ad will appear, so an attempt that shows none restarts
    // the cool-down too.
    lastAdsShowTime = Time::Now();
    if (priorityInterstitial.Current() == ADMOB) {
        // Stored before the show call, because AdMobOnAdClosedInterstitial takes it from here when
        // the ad closes.
        onShowInterstitialCompleted = onCompleted;
        adMobAds->ShowInterstitial();
        return;
    }
    // Only an exhausted list is logged as a failure. In either case the callback runs below, so
    // the caller's flow goes on without an ad.
    if (!priorityInterstitial.IsUsable()) {
        DEBUG::LogError(TAG, "ShowInterstitial : Failed " + priorityInterstitial.PassedBound());
    }
    RunIfSet(onCompleted);
}

void AdsGameManager::ShowInterstitial(int maxRandom, const CallBack& onCompleted) {
    // A `maxRandom` of 2 draws 0, 1 or 2, and only 0 shows the ad; a `maxRandom` of 0 always shows
    // it.
    if (Random::Range(0, maxRandom + 1) == 0) {
        ShowInterstitial(onCompleted);
    } else {
        RunIfSet(onCompleted);
    }
}

void AdsGameManager::ShowInterstitialWithPercent(float percent, const CallBack& onCompleted) {
    const auto draw = static_cast<float>(Random::Range(0, 100));
    // With 30, the draws 0 to 30 pass, which is 31 of 100. The clamp turns a negative percent into
    // 0, so a draw of 0 passes even then.
    if (std::clamp(percent, 0.f, 100.f) >= draw) {
        ShowInterstitial(onCompleted);
    } else {
        RunIfSet(onCompleted);
    }
}

void AdsGameManager::ShowInterstitialWithPercentAndCheckLastTimeShow(float percent, const CallBack& onCompleted) {
    // Read at each call, so a changed remote value counts from the next one. With a cool-down of
    // 30 and a last attempt at 100, a call at 120 is held back and one at 130 goes on to the draw.
    const float coolDown = RemoteConfigController::Instance->GetData<AdsData>().SecondTimeForResetShowIntersitial;
    if (Time::Now() - lastAdsShowTime < coolDown) {
        RunIfSet(onCompleted);
    } else {
        ShowInterstitialWithPercent(percent, onCompleted);
    }
}

void AdsGameManager::AdMobOnAdClosedInterstitial() {
    // Back to the top of the list before the callback runs, so the callback sees the first network
    // as next in line. The exchange empties the stored callback before running it: it can't run
    // twice, and a new one stored meanwhile is kept.
    priorityInterstitial.Reset();
    RunIfSet(std::exchange(onShowInterstitialCompleted, {}));
    LoadInterstitial();
}

void AdsGameManager::AdMobOnAdFailedToLoadInterstitial() {
    DEBUG::Log(TAG, "Load Interstitial AdMob failed");
    // At the end of the list Advance logs the bound and gives false, which ends the chain of
    // retries.
    if (!priorityInterstitial.Advance()) return;
    DEBUG::Log(TAG,
               fmt::format("Call back LoadInterstitial with indexInterstitial = {}", priorityInterstitial.Index()));
    LoadInterstitial();
}

// Rewarded videos

bool AdsGameManager::IsVideoReady() const { return IsRecognised(priorityVideo.Current()); }

void AdsGameManager::LoadVideo() {
    auto name = NetworkToLoad(priorityVideo);
    // Advance runs only for a name without an adapter. With "FACEBOOK,ADMOB" and both configured,
    // the loop moves to index 1 and ADMOB is loaded. If the list ends on such a name, the loop
    // stops with that name still set and the last branch below logs the bound.
    while (name && HasNoAdapter(*name) && priorityVideo.Advance()) {
        DEBUG::Log(TAG, fmt::format("LoadVideo ignore {} index = {}", *name, priorityVideo.Index()));
        name = NetworkToLoad(priorityVideo);
    }
    if (name == ADMOB) {
        adMobAds->LoadVideo();
    } else if (name == VIDEO_NETWORK) {
        DEBUG::Log(TAG, fmt::format("Start LoadVideo {} index = {}", VIDEO_NETWORK, priorityVideo.Index()));
        videoNetworkAds->LoadVideo(VideoNetworkAds::REWARDED_PLACEMENT);
    } else if (!priorityVideo.IsUsable()) {
        DEBUG::LogError(TAG, "LoadVideo : " + priorityVideo.PassedBound());
    }
}

void AdsGameManager::LoadNextVideo() {
    // Serves the failure reports of both networks. An adapter can fail inside its own load call
    // and so re-enter this method before LoadVideo returns; each pass moves one entry on, so the
    // recursion ends with the list.
    if (!priorityVideo.Advance()) return;
    DEBUG::Log(TAG, fmt::format("Call back LoadVideo with indexVideo = {}", priorityVideo.Index()));
    LoadVideo();
}

void AdsGameManager::ShowVideo(std::function<void(bool)> onCompleted, const CallBack& onFailed) {
    // Kept for FinishVideo, which may run much later. `onFailed` is not stored: it runs only here,
    // when neither adapter's network is next in line.
    onWatchVideoCompleted = std::move(onCompleted);
    const std::string name = priorityVideo.Current();
    if (name == ADMOB) {
        adMobAds->ShowVideo();
    } else if (name == VIDEO_NETWORK) {
        videoNetworkAds->ShowVideo(VideoNetworkAds::REWARDED_PLACEMENT);
    } else {
        if (!priorityVideo.IsUsable()) DEBUG::LogError(TAG, "ShowVideo : Failed");
        RunIfSet(onFailed);
    }
}

void AdsGameManager::FinishVideo(bool isReward) {
    // The same order as for a closed interstitial: reset, run the emptied-out callback, then load
    // the next. The second network comes here only for a finished video and with true, while AdMob
    // passes its own flag.
    priorityVideo.Reset();
    DEBUG::Log(TAG, "Video finished, indexVideo = 0");
    if (const auto completed = std::exchange(onWatchVideoCompleted, {})) {
        completed(isReward);
    } else {
        DEBUG::Log(TAG, "No onWatchVideoCompleted to run");
    }
    LoadVideo();
}

void AdsGameManager::AdMobVideoLoadFailed() {
    DEBUG::Log(TAG, "Load Video AdMob failed");
    LoadNextVideo();
}

void AdsGameManager::VideoNetworkLoadFailed() {
    DEBUG::LogError(TAG, fmt::format("Load Video {} failed", VIDEO_NETWORK));
    LoadNextVideo();
}

} // namespace Brannock
