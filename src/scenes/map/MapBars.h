#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// The map's star counter.
class BuyStarBar : public Component {
public:
    Ref<LevelScene> levelScene;
    Ref<Text> numStarsText;

    void OpenStartPopup();

private:
    void OnFirstRun() override;
    void ShowTotal(int total);
};

/// Opens the coin shop on the map.
class ShopButton : public Component {
public:
    Ref<LevelScene> levelScene;

    void OnShopClick();
};
