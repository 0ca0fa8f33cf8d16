#pragma once

#include "board/model/level/Enums.h"
#include "board/model/matching/Swap.h"

#include <vector>

struct BossPvPGoal;

/// The duel opponent's mind. It judges a swap by its two pieces, not by the match they would make.
class PvPBoss {
public:
    /// Orders swaps by their worth to the opponent. The colours are those shown.
    struct SortSwap {
        CandyColor targetColor = CandyColor::Blue;
        CandyColor playerColor = CandyColor::Blue;

        int Compare(const Swap& x, const Swap& y) const;
        static int GetScoreTile(Ref<Object> tile, CandyColor target, CandyColor playerTarget);
    };

    /// Null when the level is no duel.
    static const BossPvPGoal* pvpGoal();
    /// The last of the best swaps. Throws when there is none.
    Swap GetBetterSwap(const std::vector<Swap>& swaps) const;
};
