/*
 * Counts the cells of a level that carry a layer and finds the widgets of the special candy goals,
 * leaving the actual searches to the templates in GoalUtils.h and GoalWidgets.h.
 */
#include "board/model/level/GoalUtils.h"

#include "board/model/level/GoalWidgets.h"
#include "scenes/GameScene.h"

namespace GoalUtils {
namespace {

// Takes `Widgets::All`, so a goal that has been met still yields its widget. The scene and its
// display must exist.
template <class WantedGoal, class Kind> Ref<GoalUiElement> WidgetCounting(Kind kind) {
    return FindWidget<WantedGoal>(*GameScene::Instance->gameUi, Widgets::All,
                                  [kind](const auto& goal) { return goal.collectableType == kind; });
}

} // namespace

// A cell with the layer both above and below counts once.
int GetElementInLevel(const Level& level, ElementType type) {
    return GetTileNumberInLevel<LevelTile>(
        level, [type](const LevelTile& cell) { return cell.aboveElement == type || cell.belowElement == type; });
}

Ref<GoalUiElement> GetComonSpecialCandyPosition(ComonSpecialCandyType type) {
    return WidgetCounting<CollectSpecialCandy01Goal>(type);
}

Ref<GoalUiElement> GetMatchSpecialCandyPosition(MatchSpecialCandyGoalType type) {
    return WidgetCounting<MatchSpecialCandyGoal>(type);
}

} // namespace GoalUtils
