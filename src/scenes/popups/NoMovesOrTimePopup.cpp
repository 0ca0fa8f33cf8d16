/*
 * Sells more moves for coins or a video. Buying, earning the video's reward and giving up each
 * close the popup and then call `gameScene`, which must be set by then. A player short of coins is
 * sent to the shop, and the popup is opened anew afterwards.
 */
#include "scenes/popups/NoMovesOrTimePopup.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/Text.h"
#include "scenes/GameScene.h"
#include "scenes/popups/ShopPopup.h"
#include "services/MyFirebase.h"
#include "services/ads/AdsGameManager.h"

void NoMovesOrTimePopup::OnFirstRun() {
    Popup::OnFirstRun();
    // Read once for both the label and the charge, so the player pays the price shown.
    price = GameConfiguration::GetBoosterCost(BoosterType::ExtraMoves);
    Log::Info("Price: " + std::to_string(price));
    costText->text = std::to_string(price);
}

void NoMovesOrTimePopup::OnPlayButtonPressed() {
    if (closing) return;
    // The exact price is enough: at a price of 70, 70 coins buy and 69 lead to the shop.
    if (CoinsSystem::Coin() < price) {
        SoundPlayer::Instance->PlayOneShot(SoundName::Button);
        OpenCoinsPopup();
        return;
    }
    MyFirebase::Instance->SendLogEvent(MyFirebase::PLAY_ON_OUT_OF_MOVES);
    PuzzleMatchManager::Instance->coinsSystem->SpendCoins(price);
    SoundPlayer::Instance->PlayOneShot(SoundName::BuyMoreMove);
    ContinueGame();
}

void NoMovesOrTimePopup::OnVideoButtonPressed() {
    if (closing) return;
    AdsGameManager::Instance->ShowVideo(WhileAlive(this, [this](bool rewarded) {
        // Without a reward the popup stays open for another choice.
        if (!rewarded) return;
        MyFirebase::Instance->SendLogEvent(MyFirebase::WATCH_VIDEO_OUT_OF_MOVES);
        ContinueGame();
    }));
}

void NoMovesOrTimePopup::ContinueGame() {
    // The popup may have begun to close while the video ran.
    if (closing) return;
    Close();
    gameScene->Continue();
}

void NoMovesOrTimePopup::OnExitButtonPressed() {
    if (closing) return;
    Close();
    gameScene->OpenLosePopup();
}

void NoMovesOrTimePopup::OpenCoinsPopup() {
    const Ref<GameScene> game = parentScene.As<GameScene>();
    if (!game) return;
    game->CloseCurrentPopup();
    // Holds the scene and not this popup, which has made way by then.
    ShopPopup::Open(game, [game] { game->OpenNoMovesOrTimePopup(); });
}
