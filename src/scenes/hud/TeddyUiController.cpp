/*
 * Counts collected teddies up and shows the number left. `Setup` starts a level, `OnTeddyCollect`
 * follows for each teddy, and `CollentAllTeddy` has to be called separately at the end, since the
 * count does not bring up the tick by itself.
 */
#include "scenes/hud/TeddyUiController.h"

#include "platform/animation/Animator.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/hud/GirlAnimationController.h"

#include <algorithm>

void TeddyUiController::Setup(int teddyNumber) {
    currentTeddyNumber = 0;
    teddyNumberMax = teddyNumber;
    ShowProgress();
    // A level with no teddies to find shows the tick from the start.
    ShowTick(teddyNumber <= 0);
    for (const Ref<Animator> animator : {textAni, bubbleAni, cartAni}) animator->SetTrigger("Appear");
    girlAni->StartIdleAnimation();
}

void TeddyUiController::OnTeddyCollect() {
    ++currentTeddyNumber;
    ShowProgress();
    girlAni->RunQuestProgessedanimation();
    for (const Ref<Animator> animator : {textAni, cartAni}) animator->SetTrigger("Collect");
}

void TeddyUiController::CollentAllTeddy() {
    ShowTick(true);
    girlAni->RunWinAnimation();
}

void TeddyUiController::ShowProgress() {
    // The last picture serves for larger counts: 0, 1 and 2 teddies give pictures 0, 1 and 2, and
    // 5 still gives 2.
    cartImage->sprite = teddySprites[std::min<size_t>(currentTeddyNumber, teddySprites.size() - 1)];
    teddyNumberText->text = std::to_string(teddyNumberMax - currentTeddyNumber);
}

void TeddyUiController::ShowTick(bool isDone) {
    tickImage->object->SetActive(isDone);
    teddyNumberText->object->SetActive(!isDone);
}
