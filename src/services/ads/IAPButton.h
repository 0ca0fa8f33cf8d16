#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

class ShopPopup;

/// The row of the coin shop that pays coins for a watched video.
class IAPButton : public Component {
public:
    Ref<Text> rewardCoinText;
    /// The coin counter that the reward flies to, and its place.
    Ref<Text> targetText;
    Ref<Object> targetTran;
    Ref<ShopPopup> shopPopup;

    /// For the row's button.
    void OnButtonPressed();

private:
    void OnFirstRun() override;
    void OnVideoCompleted(bool isReward);
};
