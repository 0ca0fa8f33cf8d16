#pragma once

#include "board/model/level/Enums.h"

#include <vector>

namespace Cordale::Game::Common {

enum class MatchType { Horizontal, Vertical, XShaped };

/// Three or more candies of one colour in a line, or two such lines that cross.
struct Match {
    MatchType type = MatchType::Horizontal;
    /// A line runs rightwards or downwards; a crossing lists its row's arms, its column's arms and then its centre.
    std::vector<Ref<Object>> tiles{};
    /// Empty for a line.
    Ref<Object> centerTile{};

    void AddTile(Ref<Object> tile) { tiles.push_back(tile); }
    /// Throws when the first piece is no candy.
    CandyColor GetColor() const;
    bool SharesTileWith(const std::vector<Match>& others) const;
};

} // namespace Cordale::Game::Common
