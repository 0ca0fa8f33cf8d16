/*
 * Shows a booster as locked, in stock or used up, and turns a press into booster mode or an offer
 * to buy. Lock and stock are read from `GameSetting`: `CheckUnlockBooster` rebuilds the whole look
 * from them, while `UpdateAmount` changes only the badge. A press counts only if scene, board,
 * booster controller and tutorial all leave room for it.
 */
#include "scenes/boosters/BuyBoosterButton.h"

#include "board/engine/GameBoard.h"
#include "foundation/GameSetting.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/popups/BuyBoostersPopup.h"
#include "services/MyFirebase.h"
#include "tutorial/TutorialController.h"

namespace Cordale::Game::UI {
namespace {

constexpr float POP_IN_SECONDS = 0.2f;

} // namespace

void BuyBoosterButton::CheckUnlockBooster() {
    const bool isUnlocked = GameSetting::IsBoosterUnlocked(boosterType);
    backgroundImage->sprite = isUnlocked ? backgroundUnlock : backgroundLock;
    lockImage->object->SetActive(!isUnlocked);
    icon->SetActive(isUnlocked);
    // Both are switched off first because `UpdateAmount` returns early for a locked booster and
    // would leave them as they were.
    amountGroup->SetActive(false);
    moreGroup->SetActive(false);
    UpdateAmount(GameSetting::GetBoosterNumber(boosterType));
}

void BuyBoosterButton::UpdateAmount(int amount) {
    if (!GameSetting::IsBoosterUnlocked(boosterType)) return;
    amountGroup->SetActive(amount > 0);
    moreGroup->SetActive(amount <= 0);
    amountText->text = std::to_string(amount);
}

void BuyBoosterButton::UnlockBooster() {
    GameSetting::UnLockBooster(boosterType);
    CheckUnlockBooster();
    // `GiftBoosterDialog` unlocks twice for one gift; without this, two scale tweens could run on
    // the button together.
    Tweens::KillAll(object);
    object->SetScale(0);
    Tweens::Scale(object, 1, POP_IN_SECONDS).SetEase(Ease::OutBounce);
}

void BuyBoosterButton::OnButtonPressed() {
    if (!TakesPresses() || !GameSetting::IsBoosterUnlocked(boosterType)) return;
    if (GameSetting::GetBoosterNumber(boosterType) > 0) {
        gameScene->EnableBoosterMode(this);
        MyFirebase::Instance->SendLogEvent("BOSSTER_" + NameOf(boosterType));
    } else {
        gameScene->OpenPopup<BuyBoostersPopup>("Popups/BuyBoostersPopup",
                                               [this](Ref<BuyBoostersPopup> popup) { popup->SetBooster(this); });
    }
}

bool BuyBoosterButton::TakesPresses() const {
    const Ref<GameBoard> board = gameScene->gameBoard;
    const bool isInPlay = gameScene->gameStarted && board->isPlayerTurn && board->currentLimit != 0 &&
                          !board->isComplete && !board->CurrentlyAwarding();
    const bool isBoardBusy = board->CurrentSwapping() || board->isShuffling || board->inputLocked;
    // Booster mode lasts while a chosen booster waits for its target; `usingBooster` covers the
    // effect that follows.
    const bool isBoosterBusy = gameScene->boosterMode || BoosterController::Instance->usingBooster;
    return isInPlay && !isBoardBusy && !isBoosterBusy && !TutorialController::Instance->isTutorialing;
}

} // namespace Cordale::Game::UI
