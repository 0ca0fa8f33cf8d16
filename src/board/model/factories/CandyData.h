#pragma once

#include "board/model/level/Enums.h"
#include "platform/draw/Sprite.h"

#include <string>
#include <vector>

namespace Cordale::Game::Common {

/// What each candy colour looks like.
struct CandyData {
    struct CandyColorData {
        CandyColor color = CandyColor::Blue;
        /// The colours of its burst.
        Color startColor{}, endColor{};
        Sprite graphic{};
        /// The striped candy. Its stripes lie along the row; `verticalGraphic` has them along the column.
        Sprite hvGraphic{}, verticalGraphic{};
        Sprite wrappedGraphic{};
        Sprite powerFrogDot{};
        /// The skins of the effects on a striped and on a wrapped candy.
        std::string fxName{}, wrappedFxName{};
    };

    std::vector<CandyColorData> candies;

    /// Throws for a colour without a record.
    const CandyColorData& GetCandyColorData(CandyColor color) const;
};

struct CandyColorAndColor {
    CandyColor candyType = CandyColor::Blue;
    Color color = WHITE;
};

} // namespace Cordale::Game::Common
