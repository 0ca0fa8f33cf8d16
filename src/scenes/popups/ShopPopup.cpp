/*
 * Opens the coin shop on a scene and may put an interstitial before its closing on the map.
 */
#include "scenes/popups/ShopPopup.h"

#include "platform/objects/SceneLoader.h"
#include "scenes/GameScene.h"
#include "scenes/flow/SceneTransition.h"
#include "services/RemoteConfigController.h"
#include "services/ads/AdsGameManager.h"

void ShopPopup::Open(Ref<BaseScene> scene, CallBack onClosed) {
    scene->OpenPopup<ShopPopup>("Popups/ShopPopup", [scene, onClosed = std::move(onClosed)](Ref<ShopPopup> shop) {
        if (onClosed) shop->onClose.Subscribe(scene, onClosed);
    });
}

void ShopPopup::OnclickCloseButton() {
    if (canClose) Close();
}

void ShopPopup::Close() {
    // A shop that is already closing must not ask for an ad again.
    if (closing || SceneLoader::ActiveName() != SceneName::Map) {
        Popup::Close();
        return;
    }
    const float percent = RemoteConfigController::Instance->GetData<AdsData>().percentAdsPressMapShopClose;
    // The callback names the base version, because a plain `Close()` would come back here and ask
    // for another ad.
    AdsGameManager::Instance->ShowInterstitialWithPercentAndCheckLastTimeShow(
        percent, WhileAlive(this, [this] { Popup::Close(); }));
}

void OpenShop::ShowShop() { ShopPopup::Open(GameScene::Instance); }
