#pragma once

#include "board/model/combos/Combo.h"
#include "board/model/level/Enums.h"

#include <memory>

namespace Cordale::Game::Common {

/// Tells which combination a swapped pair of pieces makes.
class ComboDetector {
public:
    /// Null for a pair that makes none; `comboType` and `twoSpecial` then stay as they are. A colour bomb is reported
    /// to the quests here, so ask only about a swap that is being played.
    static std::unique_ptr<Combo> GetCombo(Ref<Tile> tileA, Ref<Tile> tileB, MatchSpecialCandyGoalType& comboType,
                                           bool& twoSpecial);
};

} // namespace Cordale::Game::Common
