#pragma once

#include "board/model/level/Goals.h"
#include "board/model/matching/Match.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <vector>

class ShapeCar;

/// The panel of a collect-shape level. Each shape that is asked for drives in on a car and leaves once it is matched.
class CollectShapeGoalUI : public Component {
public:
    Ref<Object> startPos, centerPos, endPos;
    Ref<Object> carHolder;
    std::vector<Template> shapeCarPrefabs;
    Ref<Text> carIndexText;
    Ref<Object> tickGo;

    /// The car that waits in the middle; empty while one is on its way.
    Ref<ShapeCar> currentCar;
    /// A car has left in this move, and the next has not been called yet.
    bool justCompletedAcar = false;

    void ResetData();
    void SetEnable(bool enable);
    void InitTask(const CollectShapeGoal& shapeGoal);
    /// Completes the waiting car if one of the matches has its shape and colour.
    void CheckSubGoal(const std::vector<Match>& matchs);
    bool IsComplete() const { return subGoalCompleteNumber >= std::ssize(ShapeGoal.subGoals); }
    void LoadNextTask();
    void DisplayCompleteText();
    /// Lifts the panel above the tutorial's dimming.
    void SetSortingForTutorial(bool istutorial);

private:
    void OnCreate() override { SetSortingForTutorial(false); }
    Ref<ShapeCar> CreateAShapeCar(const SubShapeGoal& subShapeGoal, int carGraphicIndex);
    void CompleteCurrentCar();

    CollectShapeGoal ShapeGoal;
    int subGoalCompleteNumber = 0;
};
