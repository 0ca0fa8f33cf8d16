/*
 * Chooses the opponent's swap by adding the worth of its two pieces and keeping the highest total.
 * The colours to judge by come from the duel goal, so the choice needs a duel level.
 */
#include "modes/duel/PvPBoss.h"

#include "board/engine/GameBoard.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"

#include <algorithm>

namespace {

constexpr int COLOR_BOMB_WORTH = 5;
constexpr int SPECIAL_CANDY_WORTH = 4;
constexpr int OWN_COLOR_WORTH = 2;
constexpr int PLAYER_COLOR_BONUS = 1;

} // namespace

// The opponent's own colour is tested before the candy's kind: a striped candy in it counts 2,
// while one in the player's colour counts 4 + 1 = 5, as much as a colour bomb.
int PvPBoss::SortSwap::GetScoreTile(Ref<Object> tile, CandyColor target, CandyColor playerTarget) {
    if (tile->Has<ColorBomb>()) return COLOR_BOMB_WORTH;
    const Ref<Candy> candy = tile->Get<Candy>();
    if (!candy) return 0;
    if (candy->color == target) return OWN_COLOR_WORTH;
    const int worth = tile->Has<WrappedCandy>() || tile->Has<StripedCandy>() ? SPECIAL_CANDY_WORTH : 0;
    return candy->color == playerTarget ? worth + PLAYER_COLOR_BONUS : worth;
}

int PvPBoss::SortSwap::Compare(const Swap& x, const Swap& y) const {
    const auto worth = [this](const Swap& swap) {
        return GetScoreTile(swap.tileA, targetColor, playerColor) + GetScoreTile(swap.tileB, targetColor, playerColor);
    };
    return std::clamp(worth(x) - worth(y), -1, 1);
}

const BossPvPGoal* PvPBoss::pvpGoal() { return GameBoard::Instance->level->GetFirstGoal<BossPvPGoal>(); }

Swap PvPBoss::GetBetterSwap(const std::vector<Swap>& swaps) const {
    const SortSwap order{ShownColor(pvpGoal()->bossColor), ShownColor(pvpGoal()->playerColor)};
    Swap best = swaps.at(0);
    for (const Swap& swap : swaps) {
        // The first swap meets itself here, which changes nothing. Totals of 4, 6 and 6 yield the
        // third swap, because a tie replaces the best so far.
        if (order.Compare(swap, best) >= 0) best = swap;
    }
    return best;
}
