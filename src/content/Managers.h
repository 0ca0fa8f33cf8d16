#pragma once

#include "foundation/Forward.h"

/// Places the managers that live as long as the game. The first scene calls it, and each moves itself out of it.
void AddManagers(Ref<Object> scene);
