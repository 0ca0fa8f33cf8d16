#pragma once

#include "scenes/popups/InGameSettingsPopup.h"

/// The pause panel, hidden, as a child of `screen` that covers it. Its buttons fan out from the pause
/// button, which lies at the corner `corner` of the screen (an anchor such as {0, 0}) and `offset` away from it.
/// For the home screen it has no replay button, and its exit button quits.
Ref<InGameSettingsPopup> AddPausePanel(Ref<Object> screen, Vec2 corner, Vec2 offset, bool isHomeSetting = false);
