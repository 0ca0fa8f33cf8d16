/*
 * Works through the sub-goals of a shape goal one car at a time. LoadNextTask sends a car to the
 * middle, where it becomes currentCar on arrival; CheckSubGoal tests matches against it, and
 * CompleteCurrentCar sends it off or, after the last one, leaves it there celebrating. Completing
 * a car does not send the next: justCompletedAcar stays set until LoadNextTask or ResetData runs.
 * subGoalCompleteNumber counts the finished cars and is also the index of the next sub-goal.
 */
#include "scenes/hud/CollectShapeGoalUI.h"

#include "board/engine/GameBoard.h"
#include "board/model/matching/ShapeDetector.h"
#include "platform/core/Log.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"
#include "scenes/hud/ShapeCar.h"

void CollectShapeGoalUI::ResetData() {
    // Every car goes, since one that is still driving in would otherwise become the next play's current car.
    for (const Ref<ShapeCar> car : carHolder->AllInChildren<ShapeCar>(Search::All)) {
        Tweens::KillAll(car->object);
        car->object->Destroy();
    }
    currentCar = nullptr;
    justCompletedAcar = false;
    subGoalCompleteNumber = 0;
    carIndexText->object->SetActive(true);
    carIndexText->text.clear();
}

void CollectShapeGoalUI::SetEnable(bool enable) {
    carIndexText->object->Parent()->SetActive(enable);
    carIndexText->object->SetActive(enable);
    object->SetActive(enable);
    if (enable) tickGo->SetActive(false);
}

// Does not restart the count of finished cars, so a replay needs ResetData first.
void CollectShapeGoalUI::InitTask(const CollectShapeGoal& shapeGoal) {
    ShapeGoal = shapeGoal;
    LoadNextTask();
}

void CollectShapeGoalUI::LoadNextTask() {
    justCompletedAcar = false;
    // Shows the cars still to be matched, this one included: with 3 sub-goals and 1 done it reads
    // 2. LoadNextTask must not be called once all are done, as at() would throw.
    carIndexText->text = std::to_string(std::ssize(ShapeGoal.subGoals) - subGoalCompleteNumber);
    const Ref<ShapeCar> car = CreateAShapeCar(ShapeGoal.subGoals.at(subGoalCompleteNumber), subGoalCompleteNumber);
    car->Move(centerPos, true, [this, car] { currentCar = car; });
}

Ref<ShapeCar> CollectShapeGoalUI::CreateAShapeCar(const SubShapeGoal& subShapeGoal, int carGraphicIndex) {
    // With 3 prefabs, the fourth car has index 3 and gets prefab 0 again.
    const Template& look = shapeCarPrefabs[carGraphicIndex % shapeCarPrefabs.size()];
    const Ref<ShapeCar> car = look.Instantiate(carHolder)->Get<ShapeCar>();
    car->SetUp(subShapeGoal);
    car->SetPosition(startPos->Position());
    return car;
}

void CollectShapeGoalUI::CheckSubGoal(const std::vector<Match>& matchs) {
    if (IsComplete() || !currentCar || currentCar->IsComplete) return;
    const auto detector = ShapeDetector::CreateDectector(currentCar->subGoal.type);
    for (const Match& match : matchs) {
        const bool hasColor = currentCar->isAll || match.GetColor() == currentCar->candyColor;
        if (hasColor && !detector->GetShapTiles(match, GameBoard::Instance).empty()) {
            CompleteCurrentCar();
            // One check completes at most one car. Unless that car was the last, currentCar is now
            // empty, and another pass would need it.
            break;
        }
    }
    Log::Info(std::string("CheckSubGoal: ") + (IsComplete() ? "True" : "False"));
}

void CollectShapeGoalUI::CompleteCurrentCar() {
    GameBoard::Instance->UpdateScoreAt(GameBoard::Instance->scoreConfig.SHAPE_COLLECTED, currentCar->Position());
    currentCar->IsComplete = true;
    ++subGoalCompleteNumber;
    if (IsComplete()) {
        currentCar->PlayWinAnimation();
        tickGo->SetActive(true);
        carIndexText->object->SetActive(false);
    } else {
        currentCar->Move(endPos, false);
        currentCar = nullptr;
        justCompletedAcar = true;
    }
}

void CollectShapeGoalUI::DisplayCompleteText() { carIndexText->text = "0"; }

void CollectShapeGoalUI::SetSortingForTutorial(bool istutorial) { Get<Canvas>()->overrideSorting = istutorial; }
