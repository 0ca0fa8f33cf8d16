#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <map>
#include <memory>

class CuteAnimal;

namespace Cordale::Game::UI {

/// One goal on the display: an animal with a bubble that shows what is wanted and how much of it is left.
class GoalUiElement : public Component {
public:
    Ref<Object> bubbleTransform;
    Ref<Animator> bubbleAni;
    /// The icon and the tick each have an `Animator` on their object.
    Ref<Image> image, tickImage, crossImage;
    Ref<Text> amountText;
    std::map<CuteAnimalType, Template> animalPrefabs;
    Ref<Object> animalPos;
    /// Where the pieces of this goal fly to.
    Ref<Object> collectPos;
    Ref<Object> handTutorial;

    std::shared_ptr<CollectGoal> currentGoal;
    Ref<CuteAnimal> cuteAnimal;

    bool isCompleted() const { return completed; }

    virtual void Fill(std::shared_ptr<CollectGoal> goal, const Level& level, CuteAnimalType animalType);
    /// For a goal of clearing all of something, this is also what marks the goal itself as completed.
    virtual void UpdateGoal(const GameState& state);
    void SetCompletedTick(bool isDone);
    void SetDisplayAnimal(CuteAnimalType type);
    void AppearBubble();
    /// The tutorial's hand shows as soon as the bubble does.
    void ShowHand();
    void HideHandTutorial();

private:
    void OnCreate() override;
    void ShowCount(int collected);
    void CompleteWhenCleared(bool isCleared);

    int targetAmount = 0;
    int currentAmount = 0;
    bool completed = false;
    bool isShowHand = false;
    bool isAppeared = false;
};

} // namespace Cordale::Game::UI
