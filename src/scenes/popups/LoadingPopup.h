#pragma once

#include "scenes/Popup.h"

namespace Cordale::Game::Popups {

/// Asks the player to wait, until its opener closes it.
class LoadingPopup : public Popup {};

} // namespace Cordale::Game::Popups
