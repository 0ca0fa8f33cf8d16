/*
 * Ranks swaps by the sum of their two pieces' priorities: two colour bombs give 10, two striped
 * candies 8, a bomb with a plain candy 6.
 */
#include "board/model/matching/Swap.h"

#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"

#include <algorithm>

namespace Cordale::Game::Common {

int Swap::GetTileUuTien(Ref<Object> tile) {
    if (tile->Has<ColorBomb>()) return 5;
    if (tile->Has<WrappedCandy>() || tile->Has<StripedCandy>()) return 4;
    return 1;
}

int Swap::Compare(const Swap& x, const Swap& y) { return std::clamp(x.GetSwapUuTien() - y.GetSwapUuTien(), -1, 1); }

} // namespace Cordale::Game::Common
