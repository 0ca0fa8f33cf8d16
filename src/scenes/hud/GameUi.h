#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <memory>
#include <vector>

class CollectShapeGoalUI;
class NewBoss2Move;
class TeddyUiController;

namespace Cordale::Game::UI {
class ProgressBar;
}

namespace Cordale::Game::Common {

/// The display of a level: moves left, score, score bar and one widget for each countable goal. The board drives it,
/// and others reach the panels of the special goals and the booster buttons through it.
class GameUi : public Component {
public:
    /// The goal widgets wait this long for the goals popup to go.
    static constexpr float GOAL_APPEAR_DELAY = 3;

    Ref<GameScene> gameScene;
    /// `limitText` has an `Animator` on its object.
    Ref<Text> levelText, limitText, scoreText;
    Ref<ProgressBar> progressBar;
    Ref<Object> goalGroup;
    Template goalPrefab;
    Ref<TeddyUiController> teddyUiController;
    Ref<CollectShapeGoalUI> collectShapeUI;
    /// Keeps touches from the display during the bonus round.
    Ref<Object> blockInputUI;
    std::vector<Ref<BuyBoosterButton>> buyBoosterButtons;
    Ref<NewBoss2Move> newBoss2Move;
    Ref<Canvas> pvpCanvas;

    /// In the order of the level's goals, whether they have appeared yet or not.
    std::vector<Ref<GoalUiElement>> goalUiElements;

    /// Names the level and puts away what only some levels show.
    void ResetForSelectedLevel();
    void SetLimit(int amount);
    void SetLimitWithAnimation(int amount);
    void SetScore(int score);
    void InitializeProgressBar(int score1, int score2, int score3);
    void SetProgressBar(int score);
    /// Replaces the goal widgets; the new ones appear once the goals popup has gone. With `scaleImages` they are made
    /// small enough for all of them to fit the goal group.
    void SetGoals(const std::vector<std::shared_ptr<Goal>>& goals, bool scaleImages);
    /// Widgets that have not appeared yet catch up when they do. The classic boss, the frog and the snails have no
    /// widget, and their goals are marked completed here once the game state says so.
    void UpdateGoals(const GameState& state);
    /// Takes moves away and shows the loss on the moves counter.
    void subtractMoveFx(int number);
    Ref<BuyBoosterButton> GetBoosterButton(BoosterType type) const;

private:
    void OnCreate() override { ResetForSelectedLevel(); }
    void AddGoalWidget(std::shared_ptr<CollectGoal> goal, const Level& level, CuteAnimalType animal);
    void ArrangeGoalWidgets(bool shrinkToFit);
    Routine RevealLater(Ref<GoalUiElement> widget);

    /// The level's goals that have no widget.
    std::vector<std::shared_ptr<Goal>> goalsWithoutWidget;
};

} // namespace Cordale::Game::Common
