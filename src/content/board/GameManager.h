#pragma once

#include "foundation/Forward.h"

/// Adds the game manager with its coins, lives, stars and colour permutation.
void AddGameManager(Ref<Object> managers);
