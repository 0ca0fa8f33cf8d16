#pragma once

#include "foundation/Forward.h"
#include "platform/core/Math.h"

#include <optional>

class RandomSource;

struct Move {
    Vec2i from, to;
};

/// The swap that best serves the level's goals, looking one swap ahead and seeing only what a player sees. `whim`
/// decides between swaps that are about as good. None when the board offers no swap.
std::optional<Move> ChooseSwap(GameBoard& board, RandomSource& whim);
