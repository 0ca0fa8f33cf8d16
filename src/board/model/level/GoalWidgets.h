#pragma once

#include "board/model/level/Goals.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GoalUiElement.h"

namespace GoalUtils {

/// Whether a search takes the widgets of goals that have been met already.
enum class Widgets { All, Open };

/// The display's first widget whose goal is a `GoalType` that passes the test, or empty.
template <class GoalType, class Test> Ref<GoalUiElement> FindWidget(const GameUi& display, Widgets among, Test wants) {
    for (const Ref<GoalUiElement> widget : display.goalUiElements) {
        const GoalType* goal = widget && widget->currentGoal ? widget->currentGoal->As<GoalType>() : nullptr;
        if (goal && wants(*goal) && (among == Widgets::All || !widget->isCompleted())) return widget;
    }
    return {};
}

} // namespace GoalUtils
