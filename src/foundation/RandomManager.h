#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"

#include <vector>

/// Decides which look each of a level's six logical colours gets. It sits on the game manager's object.
class RandomManager : public Component {
public:
    /// Always a permutation of 0 to 5.
    std::vector<int> randomColors{0, 1, 2, 3, 4, 5};

    /// Boss items pass unchanged.
    CandyColor SwitchCandyColor(CandyColor color) const;
    /// Draws a new permutation.
    void GetNewSkin();
};
