#pragma once

#include "scenes/Popup.h"

/// The window of the coin shop. Its close button works only while `CanClose` is set.
class ShopPopup : public Popup {
public:
    /// Opens the shop on a scene; `onClosed` runs as the shop starts to close.
    static void Open(Ref<BaseScene> scene, CallBack onClosed = {});

    bool CanClose() const { return canClose; }
    void SetCanClose(bool value) { canClose = value; }
    /// Called by the template once the window stands.
    void OnShow() { canClose = true; }
    void OnclickCloseButton();
    /// On the map an interstitial may come first.
    void Close() override;

private:
    bool canClose = false;
};

/// Opens the coin shop in the game scene.
class OpenShop : public Component {
public:
    void ShowShop();
};
