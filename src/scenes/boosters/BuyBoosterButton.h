#pragma once

#include "board/model/level/Enums.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

namespace Cordale::Game::UI {

/// A booster's button in a level: it starts the booster, or offers to buy some when the stock is empty.
class BuyBoosterButton : public Component {
public:
    BoosterType boosterType = BoosterType::Shovel;
    Ref<GameScene> gameScene;
    Sprite backgroundUnlock, backgroundLock;
    Ref<Image> backgroundImage, lockImage;
    /// The booster's picture, hidden while it is locked.
    Ref<Object> icon;
    /// The badge with the stock, and the sign that takes its place when there is none.
    Ref<Object> amountGroup, moreGroup;
    Ref<Text> amountText;

    void CheckUnlockBooster();
    /// Does nothing while the booster is locked.
    void UpdateAmount(int amount);
    void UnlockBooster();
    void OnButtonPressed();

private:
    void OnCreate() override { CheckUnlockBooster(); }
    bool TakesPresses() const;
};

} // namespace Cordale::Game::UI
