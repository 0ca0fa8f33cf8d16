#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"

#include <string>

/// The animal of a goal widget. It drops in when the widget is shown and then reacts to the goal's progress.
class CuteAnimal : public Component {
public:
    static constexpr int KIND_COUNT = 6;

    CuteAnimalType type = CuteAnimalType::Chicken;
    std::string appearAni, idleAni, loseAni, questFinishAni, questProgressAni, winAni;
    Ref<GoalUiElement> uiElement;

    void PlayCollectItem();
    void PlayQuestCompletedOnceTime();
    void PlayWinAnimation();
    void QuestCompleted() { PlayQuestCompletedOnceTime(); }
    void PlayQuestCompletedLoop(bool isCompleted);
    void QuestLose();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClipComplete(const std::string& clip);
    void PlayThenIdle(const std::string& clip);

    Ref<Rig> skeAni;
    bool isFallingComplete = false;
};

/// Picks distinct goal animals at random, as numbers of `CuteAnimalType`.
class StoreCuteAnimalDisplay : public Component {
public:
    void SetupDisplayAnimals(int number);
    const std::vector<int>& GetDisplayAnimals() const { return animalIndexList; }

private:
    std::vector<int> animalIndexList;
};
