/*
 * Maps playable colours through a permutation that GetNewSkin redraws; until then each colour maps
 * to itself.
 */
#include "foundation/RandomManager.h"

#include "foundation/RandomPicks.h"

CandyColor RandomManager::SwitchCandyColor(CandyColor color) const {
    const int index = static_cast<int>(color);
    return index >= PLAYABLE_COLOR_COUNT ? color : static_cast<CandyColor>(randomColors.at(index));
}

void RandomManager::GetNewSkin() { randomColors = Utils::GetListRandomIndex6Candy(); }
