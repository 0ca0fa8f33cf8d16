/*
 * Looks up a candy colour's record by linear search, so the first of two records for the same
 * colour wins.
 */
#include "board/model/factories/CandyData.h"

#include <algorithm>
#include <stdexcept>

namespace Cordale::Game::Common {

const CandyData::CandyColorData& CandyData::GetCandyColorData(CandyColor color) const {
    const auto found = std::ranges::find(candies, color, &CandyColorData::color);
    if (found == candies.end()) throw std::runtime_error("No look for the candy colour " + NameOf(color));
    // Refers into candies, so changing that vector can leave the caller's reference dangling.
    return *found;
}

} // namespace Cordale::Game::Common
