/*
 * Shows the level's numbers and gives each goal its place: the teddy panel, a widget, or a list
 * entry that is only marked completed from flags. SetGoals builds the widgets hidden, and
 * RevealLater shows each after the delay. UpdateGoals passes the game state to the visible
 * widgets, and a hidden one reads it when it is revealed. ResetForSelectedLevel belongs before
 * SetGoals, since it switches the teddy panel off and SetGoals only switches it on.
 */
#include "scenes/hud/GameUi.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "modes/boss/DamageBossText.h"
#include "platform/animation/Animator.h"
#include "platform/draw/Text.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BuyBoosterButton.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/CuteAnimal.h"
#include "scenes/hud/GoalUiElement.h"
#include "scenes/hud/ProgressBar.h"
#include "scenes/hud/TeddyUiController.h"

#include <algorithm>

namespace Cordale::Game::Common {
namespace {

constexpr float WIDEST_GOAL_SPACING = 230;

// Only ever sets completed, so a flag that turns false again does not reopen a goal.
void CompleteFromFlag(Goal& goal, const GameState& state) {
    if (auto* boss = goal.As<KillBossGoal>(); boss && state.bossKilled) boss->completed = true;
    if (auto* frog = goal.As<HoangTuEchGoal>(); frog && state.frogPrinceComplete) frog->completed = true;
    if (auto* snails = goal.As<CollectSnailGoal>(); snails && state.collectAllSnail) snails->completed = true;
}

} // namespace

void GameUi::ResetForSelectedLevel() {
    teddyUiController->object->SetActive(false);
    levelText->text = "Level " + std::to_string(PuzzleMatchManager::Instance->lastSelectLevel->id);
    blockInputUI->SetActive(false);
}

void GameUi::SetLimit(int amount) { limitText->text = std::to_string(amount); }

void GameUi::SetLimitWithAnimation(int amount) {
    SetLimit(amount);
    limitText->Get<Animator>()->SetTrigger("scale");
}

void GameUi::SetScore(int score) { scoreText->text = std::to_string(score); }

void GameUi::InitializeProgressBar(int score1, int score2, int score3) { progressBar->Fill(score1, score2, score3); }

void GameUi::SetProgressBar(int score) { progressBar->UpdateProgressBar(score); }

void GameUi::SetGoals(const std::vector<std::shared_ptr<Goal>>& goals, bool scaleImages) {
    const Level& level = *PuzzleMatchManager::Instance->lastSelectLevel;
    for (const Ref<GoalUiElement> widget : std::exchange(goalUiElements, {})) widget->object->Destroy();
    goalsWithoutWidget.clear();
    collectShapeUI->object->SetActive(level.GetFirstGoal<CollectShapeGoal>() != nullptr);

    // The animal depends on the level number and the goal's place, so a replay shows the same
    // ones. Level 7 starts at 8, and 8 % 6 gives kind 2 for the first goal, then 3 for the second.
    // Goals without a widget use up a number too.
    int animal = level.id + 1;
    for (const auto& goal : goals) {
        if (goal->As<CollectAllTeddiesGoal>()) {
            teddyUiController->object->SetActive(true);
            teddyUiController->Setup(static_cast<int>(level.teddies.size()));
        } else if (HasGoalWidget(*goal)) {
            AddGoalWidget(std::static_pointer_cast<CollectGoal>(goal), level,
                          static_cast<CuteAnimalType>(animal % CuteAnimal::KIND_COUNT));
        } else {
            goalsWithoutWidget.push_back(goal);
        }
        ++animal;
    }
    // Comes last, because the space left depends on whether the teddy panel was switched on above.
    ArrangeGoalWidgets(scaleImages);
}

void GameUi::AddGoalWidget(std::shared_ptr<CollectGoal> goal, const Level& level, CuteAnimalType animal) {
    const Ref<GoalUiElement> widget = goalPrefab.Instantiate(goalGroup)->Get<GoalUiElement>();
    goalUiElements.push_back(widget);
    widget->Fill(std::move(goal), level, animal);
    widget->object->SetActive(false);
    Start(RevealLater(widget));
}

// Not left to a layout group, because pieces already fly to widgets that are still hidden.
void GameUi::ArrangeGoalWidgets(bool shrinkToFit) {
    const float takenByTeddies = teddyUiController->object->IsActive() ? teddyUiController->object->Size().x : 0;
    const float room = goalGroup->Size().x - takenByTeddies;
    const auto count = static_cast<float>(goalUiElements.size());
    // The lower bound of 1 avoids dividing by zero when there are no widgets.
    const float spacing = std::min(WIDEST_GOAL_SPACING, room / std::max(count, 1.f));
    // Centres the row in the space the teddy panel leaves. With a group 900 wide and teddies
    // taking 300, room is 600; three widgets get a spacing of 200, and x runs -350, -150, 50,
    // around a middle of -150.
    float x = -takenByTeddies / 2 - spacing * (count - 1) / 2;
    for (const Ref<GoalUiElement> widget : goalUiElements) {
        widget->object->SetAnchoredPosition({x, 0});
        // A widget 250 wide with a spacing of 200 is scaled to 0.8; one that fits is not enlarged.
        if (shrinkToFit) widget->object->SetScale(std::min(1.f, spacing / widget->object->Size().x));
        x += spacing;
    }
}

Routine GameUi::RevealLater(Ref<GoalUiElement> widget) {
    co_await Seconds(GOAL_APPEAR_DELAY);
    // A later SetGoals may have destroyed the widget during the wait, while this routine belongs
    // to GameUi and goes on.
    if (!widget) co_return;
    widget->object->SetActive(true);
    // Input opens a little before the widgets appear, so a quick first move may have counted already.
    widget->UpdateGoal(gameScene->gameBoard->gameState);
    // A clear-all goal does not ask for the end check itself when it completes, unlike a counted
    // one.
    if (widget->isCompleted()) gameScene->CheckEndGame();
}

void GameUi::UpdateGoals(const GameState& state) {
    for (const auto& goal : goalsWithoutWidget) CompleteFromFlag(*goal, state);
    for (const Ref<GoalUiElement> widget : goalUiElements) {
        if (widget->object->IsActiveInHierarchy()) widget->UpdateGoal(state);
    }
}

void GameUi::subtractMoveFx(int number) {
    gameScene->gameBoard->SpentCurrentLimit(number);
    // The minus is lettering in the world: made a child of the counter's text it is not seen at all, so it is
    // placed over the counter instead.
    FxPool::Show(FxPool::Instance->damageBossTextPool, limitText->Position())->Get<DamageBossText>()->SetText(number);
}

Ref<BuyBoosterButton> GameUi::GetBoosterButton(BoosterType type) const {
    for (const Ref<BuyBoosterButton> button : buyBoosterButtons) {
        if (button->boosterType == type) return button;
    }
    return {};
}

} // namespace Cordale::Game::Common
