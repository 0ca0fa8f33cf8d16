#pragma once

#include "board/model/manager/Boosters.h"
#include "scenes/Popup.h"

#include <vector>

namespace Cordale::Game::Popups {

/// Sells a booster whose stock has run out, and offers a video that pays coins.
class BuyBoostersPopup : public Popup {
public:
    std::vector<BoosterShopInfo> boosterInfos;
    Ref<Text> boosterNameText, boosterAmountText, boosterCostText, coinText;
    Ref<Image> boosterDescriptionImage, boosterImage;

    void SetBooster(Ref<BuyBoosterButton> button);
    /// With too few coins it makes way for the shop, and comes back when that closes.
    void OnBuyButtonPressed();
    void ShowVideoReward();
    /// Does nothing while a video's coins are being paid.
    void Close() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void DisplayCurrentCoin();
    void AddBosster();
    void VisitShop();
    Routine AddRewardCoins();

    Ref<BuyBoosterButton> buyButton;
    bool rewarded = false;
    bool coinAddding = false;
};

} // namespace Cordale::Game::Popups
