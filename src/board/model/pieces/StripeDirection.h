#pragma once

#include "foundation/Forward.h"

namespace Cordale::Game::Common {

/// The line that a striped candy clears: its row or its column.
enum class StripeDirection { Horizontal, Vertical };

} // namespace Cordale::Game::Common
