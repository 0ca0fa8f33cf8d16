/*
 * Sells boosters for coins and pays out coins for watched videos. `SetBooster` has to come first,
 * because buying, the shop detour and the video event all use the button it stores. A purchase
 * closes the popup, then either spends the coins and raises the stock or moves on to the shop. A
 * video's reward goes through a flag that `OnFrame` picks up, and `coinAddding` keeps the popup
 * open during the payment.
 */
#include "scenes/popups/BuyBoostersPopup.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/GameSetting.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/draw/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BuyBoosterButton.h"
#include "scenes/popups/ShopPopup.h"
#include "services/MyFirebase.h"
#include "services/ads/AdsGameManager.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int COINS_PER_FRAME = 5;

int PurchaseAmount(BoosterType type) { return PuzzleMatchManager::Instance->gameConfig.GetBoosterAmount(type); }

} // namespace

void BuyBoostersPopup::OnCreate() {
    Popup::OnCreate();
    DisplayCurrentCoin();
}

void BuyBoostersPopup::DisplayCurrentCoin() { coinText->text = std::to_string(CoinsSystem::Coin()); }

void BuyBoostersPopup::SetBooster(Ref<BuyBoosterButton> button) {
    buyButton = button;
    const BoosterType type = button->boosterType;
    const auto info = std::ranges::find(boosterInfos, type, &BoosterShopInfo::type);
    // A booster without a row is a setup error, and throwing here keeps the popup from showing
    // another booster's details.
    if (info == boosterInfos.end()) throw std::runtime_error("The shop has no row for " + NameOf(type));

    boosterImage->sprite = info->icon;
    boosterImage->SetNativeSize();
    boosterNameText->text = info->boosterName;
    boosterDescriptionImage->sprite = info->descriptionSprite;
    boosterAmountText->text = "+" + std::to_string(PurchaseAmount(type));
    boosterCostText->text = std::to_string(GameConfiguration::GetBoosterCost(type));
}

void BuyBoostersPopup::OnBuyButtonPressed() {
    if (closing) return;
    Close();
    if (!parentScene.As<GameScene>()) return;

    const int cost = GameConfiguration::GetBoosterCost(buyButton->boosterType);
    // Coins are never taken for nothing.
    if (PurchaseAmount(buyButton->boosterType) < 1) return;
    // Having exactly the price is enough: at a cost of 100, 100 coins buy and 99 lead to the shop.
    if (CoinsSystem::Coin() < cost) {
        VisitShop();
        return;
    }
    PuzzleMatchManager::Instance->coinsSystem->SpendCoins(cost);
    DisplayCurrentCoin();
    AddBosster();
    MyFirebase::Instance->SendLogEvent("BUY_BOSSTER_" + NameOf(buyButton->boosterType));
}

void BuyBoostersPopup::AddBosster() {
    const BoosterType type = buyButton->boosterType;
    GameSetting::AddMoreBoosterNumber(type, PurchaseAmount(type));
    Prefs::Save();
    // The button is given the stored number, read back after the addition, so it shows what the
    // player really owns.
    buyButton->UpdateAmount(GameSetting::GetBoosterNumber(type));
}

void BuyBoostersPopup::VisitShop() {
    SoundPlayer::Instance->PlayOneShot(SoundName::Button);
    // Captures copies of the scene and the button and not `this`, because this popup is closing
    // and may be gone when the shop calls back. A new popup is then opened for the same button.
    ShopPopup::Open(parentScene, [scene = parentScene, button = buyButton] {
        scene->OpenPopup<BuyBoostersPopup>("Popups/BuyBoostersPopup",
                                           [button](Ref<BuyBoostersPopup> popup) { popup->SetBooster(button); });
    });
}

void BuyBoostersPopup::ShowVideoReward() {
    if (coinAddding || closing) return;
    AdsGameManager::Instance->ShowVideo(WhileAlive(this, [this](bool earned) {
        if (!earned) return;
        MyFirebase::Instance->SendLogEvent("VIDEO_REWARD_BOSSTER_" + NameOf(buyButton->boosterType));
        // Only noted here; the payment itself starts from `OnFrame`.
        rewarded = true;
    }));
}

void BuyBoostersPopup::OnFrame() {
    // Clearing the flag while reading it makes one video pay once.
    if (std::exchange(rewarded, false)) Start(AddRewardCoins());
}

Routine BuyBoostersPopup::AddRewardCoins() {
    SoundPlayer::Instance->PlayOneShot(SoundName::ReceiveCoinSucces);
    // Set before the first wait, so that `Close` and `ShowVideoReward` hold off from the start of
    // the payment to its end.
    coinAddding = true;
    // Pays one step per frame, so a reward of 20 takes four frames. The sum paid is a multiple of
    // the step.
    for (int paid = 0; paid < GameSetting::RewardCoinVideo; paid += COINS_PER_FRAME) {
        co_await NextFrame();
        PuzzleMatchManager::Instance->coinsSystem->BuyCoins(COINS_PER_FRAME);
    }
    coinAddding = false;
}

void BuyBoostersPopup::Close() {
    if (!coinAddding) Popup::Close();
}
