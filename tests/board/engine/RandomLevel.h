#pragma once

#include "board/model/level/Level.h"

#include <cstdint>

/// A valid level that mixes mechanics with no regard for fun, to make them meet in ways that no author would.
Level RandomLevel(uint64_t seed);
