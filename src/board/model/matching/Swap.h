#pragma once

#include "foundation/Forward.h"

namespace Cordale::Game::Common {

/// Two neighbouring pieces that may be swapped; `tileB` is right of or below `tileA`.
struct Swap {
    Ref<Object> tileA{}, tileB{};

    /// The priority of a piece: a colour bomb over a striped or wrapped candy over the rest.
    static int GetTileUuTien(Ref<Object> tile);
    int GetSwapUuTien() const { return GetTileUuTien(tileA) + GetTileUuTien(tileB); }
    /// -1, 0 or 1 as the priority of `x` is below, at or above that of `y`.
    static int Compare(const Swap& x, const Swap& y);
};

} // namespace Cordale::Game::Common
