/*
 * Puts the service managers into a scene, each on a child object that bears its name. The helpers
 * also fill in what a manager starts out with: the chances of showing an ad, the ad networks and
 * their priority, and the texts and hours of the return notification. AddServiceManagers is the
 * one entry point and adds remote configuration before ads.
 */
#include "content/services/ServiceManagers.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "services/CloudMessageController.h"
#include "services/LocalAnalytic.h"
#include "services/LocalNotificationController.h"
#include "services/MyFacebook.h"
#include "services/MyFirebase.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"

namespace {

void AddRemoteConfig(Ref<Object> scene) {
    // Named fields have to stay in the order in which the struct declares them, or this does not
    // compile.
    const auto config = scene->AddChild("RemoteConfigController")->Add<RemoteConfigController>();
    // The places that ignore the cool-down get the lowest chances, and starting a level is the least interrupted: a
    // chance of 0 still shows one time in a hundred once the cool-down is over.
    config->defaultAds = {.percentAdsClosePopupWin = 10,
                          .percentAdsClosePopupFailed = 5,
                          .percentAdsPressPopupPlay = 0,
                          .percentAdsPressPopupQuit = 5,
                          .percentAdsPressMapShopClose = 15,
                          .percentAdsPressMapSpinClose = 15,
                          .percentAdsPressReplayGameButton = 5,
                          .SecondTimeForResetShowIntersitial = 600,
                          .CollectQuestShowAdsNumber = 10};
}

void AddAds(Ref<Object> scene) {
    const auto ads = scene->AddChild("AdsGameManager")->Add<AdsGameManager>();
    // Without a configured server nothing is requested, and the defaults below are what the
    // manager has been given.
    ads->isRequestAdsFromServer = !App::GetServices().Settings().configServer.empty();
    ads->defaultAdNetworks = {{.nameAdNetwork = ListAdNetwork::ADMOB,
                               .banner = "house/banner",
                               .interstitial = "house/interstitial",
                               .video = "house/video"},
                              {.nameAdNetwork = ListAdNetwork::VIDEO_NETWORK}};
    // One text can name several networks, separated by commas, as for video. The empty one names
    // none for native ads.
    ads->defaultPriority = {.banner = "ADMOB", .interstitial = "ADMOB", .native = "", .video = "ADMOB,HOUSE_VIDEO"};
}

void AddReturnNotification(Ref<Object> scene) {
    const auto invitation = scene->AddChild("LocalNotificationController")->Add<LocalNotificationController>();
    // The valid time runs from 9 to 21 o'clock, so both ends fall within one day.
    invitation->StartValildTime = {.Hour = 9};
    invitation->EndValidTime = {.Hour = 21};
    // Each entry is a title followed by its message.
    invitation->notificationDatas = {{"The toffee is ready!", "A fresh batch is waiting for you on the trail."},
                                     {"Feeling lucky?", "Your free spin of the wheel is ready."},
                                     {"We miss you!", "The sweet shop is not the same without you."}};
}

} // namespace

void AddServiceManagers(Ref<Object> scene) {
    scene->AddChild("LocalAnalytic")->Add<LocalAnalytic>();
    scene->AddChild("MyFirebase")->Add<MyFirebase>();
    scene->AddChild("MyFacebook")->Add<MyFacebook>();
    scene->AddChild("CloudMessageController")->Add<CloudMessageController>();
    AddRemoteConfig(scene);
    AddAds(scene);
    AddReturnNotification(scene);
}
