/*
 * Follows one goal from its opening number to its tick. Fill binds the goal and creates its
 * animal, which calls AppearBubble back when it has landed. UpdateGoal picks by goal type: counted
 * goals go to ShowCount, which counts down to zero, and clear-all goals go to CompleteWhenCleared.
 * Either way SetCompletedTick swaps the number for the tick.
 */
#include "scenes/hud/GoalUiElement.h"

#include "board/engine/GameBoard.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/hud/CuteAnimal.h"

namespace Cordale::Game::UI {

void GoalUiElement::OnCreate() {
    tickImage->object->SetActive(false);
    crossImage->object->SetActive(false);
    bubbleTransform->SetScale(0);
    handTutorial->SetActive(false);
}

void GoalUiElement::Fill(std::shared_ptr<CollectGoal> goal, const Level& level, CuteAnimalType animalType) {
    currentGoal = std::move(goal);
    image->sprite = currentGoal->GetCollectItemSprite();
    // Only counted goals have a target to count towards; the others never reach ShowCount.
    if (const auto* counted = currentGoal->As<CountGoal>()) targetAmount = counted->amount;
    amountText->text =
        currentGoal->As<DestroyAllChocolateGoal>() ? "All" : std::to_string(currentGoal->GetCollectNumber(level));
    SetDisplayAnimal(animalType);
}

void GoalUiElement::UpdateGoal(const GameState& state) {
    if (const auto* counted = currentGoal->As<CountGoal>()) {
        ShowCount(counted->Collected(state));
    } else if (currentGoal->As<DestroyAllChocolateGoal>()) {
        CompleteWhenCleared(state.destroyedAllChocolates);
    } else if (currentGoal->As<CollectAllBiscuitGoal>()) {
        amountText->text = std::to_string(GameBoard::Instance->GetBiscuitNumberInGame());
        CompleteWhenCleared(state.destroyedAllBiscuit);
    } else if (currentGoal->As<CollectAllIceGoal>()) {
        // Ice completes on the board's own count, not on a flag in the game state as chocolate and
        // biscuits do.
        const int iceLeft = GameBoard::Instance->GetIceNumberInGame();
        amountText->text = std::to_string(iceLeft);
        CompleteWhenCleared(iceLeft == 0);
    }
}

void GoalUiElement::ShowCount(int collected) {
    // Updates also arrive when some other goal has moved on; without this the collect animation
    // would replay for an unchanged amount.
    if (collected == currentAmount) return;
    if (cuteAnimal && collected != 0 && !GameBoard::Instance->isComplete) {
        cuteAnimal->PlayCollectItem();
        if (isAppeared) bubbleAni->SetTrigger("Collect");
    }
    currentAmount = collected;
    if (collected >= targetAmount && !completed) {
        // What was collected beyond the target is cut off as the goal completes: 12 of 10 leaves
        // 0, not -2.
        currentAmount = targetAmount;
        SetCompletedTick(true);
        SoundPlayer::Instance->PlayOneShot(SoundName::ReachedGoal);
        cuteAnimal->PlayQuestCompletedOnceTime();
    }
    amountText->text = std::to_string(targetAmount - currentAmount);
    GameScene::Instance->CheckEndGame();
}

void GoalUiElement::CompleteWhenCleared(bool isCleared) {
    // Meant for goals that are a ClearAllGoal. The completed check keeps the tick and the sound
    // from repeating at later updates.
    auto* goal = currentGoal->As<ClearAllGoal>();
    if (!isCleared || goal->completed) return;
    goal->completed = true;
    SetCompletedTick(true);
    SoundPlayer::Instance->PlayOneShot(SoundName::ReachedGoal);
}

void GoalUiElement::SetCompletedTick(bool isDone) {
    completed = isDone;
    amountText->object->SetActive(!isDone);
    tickImage->object->SetActive(isDone);
    if (!isDone) return;
    image->Get<Animator>()->SetTrigger("GoalAchieved");
    tickImage->Get<Animator>()->SetTrigger("GoalAchieved");
}

void GoalUiElement::SetDisplayAnimal(CuteAnimalType type) {
    cuteAnimal = animalPrefabs.at(type).Instantiate(animalPos)->Get<CuteAnimal>();
    cuteAnimal->uiElement = this;
}

void GoalUiElement::AppearBubble() {
    bubbleTransform->SetScale(1);
    bubbleAni->SetTrigger("Appear");
    isAppeared = true;
    // ShowHand may have come before the bubble; isShowHand kept the request, and it takes effect
    // now.
    handTutorial->SetActive(isShowHand);
}

void GoalUiElement::ShowHand() {
    isShowHand = true;
    // Before the bubble has appeared this keeps the hand hidden, and AppearBubble shows it later.
    handTutorial->SetActive(isAppeared);
}

void GoalUiElement::HideHandTutorial() {
    isShowHand = false;
    handTutorial->SetActive(false);
}

} // namespace Cordale::Game::UI
