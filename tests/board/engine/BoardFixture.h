#pragma once

#include "board/engine/GameBoard.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

using Sketch = std::vector<std::string>;

/// The board as it stands, in the notation of `SketchLevel`, without the health of blocks and bombs.
Sketch Draw(const GameBoard& board);

/// A sketch under a row of rocks, so that nothing random drops in. Its own rows start at 1.
Level UnderLid(const Sketch& rows);
Sketch DrawUnderLid(const GameBoard& board);

/// Makes the next candies that drop in these, by their letters.
void Refill(GameBoard& board, std::string_view colors);

template <class GoalType> GoalType& SetGoal(Level& level) {
    const auto goal = std::make_shared<GoalType>();
    level.goals = {goal};
    return *goal;
}
