/*
 * Reads a match's colour from its first piece alone, so an empty match throws from `at`, and tells
 * whether it has a piece in common with other matches.
 */
#include "board/model/matching/Match.h"

#include "board/model/pieces/Candy.h"

#include <algorithm>
#include <stdexcept>

namespace Cordale::Game::Common {

CandyColor Match::GetColor() const {
    const Ref<Candy> candy = tiles.at(0)->Get<Candy>();
    if (!candy) throw std::runtime_error("Candy component null");
    return candy->color;
}

bool Match::SharesTileWith(const std::vector<Match>& others) const {
    return std::ranges::any_of(
        others, [this](const Match& other) { return std::ranges::find_first_of(tiles, other.tiles) != tiles.end(); });
}

} // namespace Cordale::Game::Common
