/*
 * Counts time frame by frame and, when it reaches SuggestTime, asks the board to highlight a
 * match.
 */
#include "board/engine/SuggestController.h"

#include "board/engine/GameBoard.h"
#include "platform/core/Time.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BoosterController.h"
#include "tutorial/TutorialController.h"

bool SuggestController::CanSuggest() const {
    return !TutorialController::Instance->isTutorialing && !gameBoard->isComplete && gameBoard->currentLimit != 0 &&
           !BoosterController::Instance->usingBooster;
}

void SuggestController::Suggest() {
    // Parks the timer before the hint shows, so OnFrame stops counting until CheckSuggestMatch
    // starts a new wait.
    ClearSuggestMatch();
    gameBoard->HighlightRandomMatch();
}

void SuggestController::CheckSuggestMatch() {
    if (!TutorialController::Instance->isTutorialing) timeCounter = 0.f;
}

void SuggestController::ClearSuggestMatch() {
    gameBoard->ClearSuggestedMatch();
    timeCounter.reset();
}

void SuggestController::OnFrame() {
    // While suggesting is blocked the count is kept, not reset, and goes on from there.
    if (!timeCounter || !GameScene::Instance->GoalUIShowed || !CanSuggest()) return;
    *timeCounter += Time::Delta();
    if (*timeCounter >= SuggestTime) Suggest();
}
