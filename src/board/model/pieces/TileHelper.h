/*
 * Tells whether an object is a colour bomb or a candy; an empty reference is neither.
 */
#pragma once

#include "board/model/pieces/Candy.h"
#include "board/model/pieces/ColorBomb.h"

namespace TileHelper {

inline bool isColorBoom(Ref<Object> piece) { return piece && piece->Has<ColorBomb>(); }
inline bool isCandy(Ref<Object> piece) { return piece && piece->Has<Candy>(); }

} // namespace TileHelper
