#include "board/model/level/GoalUtils.h"

#include "scenes/GameScene.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GoalUiElement.h"

namespace GoalUtils {
namespace {

template <class WantedGoal, class Kind> Ref<GoalUiElement> FindWidget(Kind kind) {
    for (const Ref<GoalUiElement> widget : GameScene::Instance->gameUi->goalUiElements) {
        const WantedGoal* goal = widget && widget->currentGoal ? widget->currentGoal->As<WantedGoal>() : nullptr;
        if (goal && goal->collectableType == kind) return widget;
    }
    return {};
}

} // namespace

int GetElementInLevel(const Level& level, ElementType type) {
    return GetTileNumberInLevel<LevelTile>(
        level, [type](const LevelTile& cell) { return cell.aboveElement == type || cell.belowElement == type; });
}

Ref<GoalUiElement> GetComonSpecialCandyPosition(ComonSpecialCandyType type) {
    return FindWidget<CollectSpecialCandy01Goal>(type);
}

Ref<GoalUiElement> GetMatchSpecialCandyPosition(MatchSpecialCandyGoalType type) {
    return FindWidget<MatchSpecialCandyGoal>(type);
}

} // namespace GoalUtils
