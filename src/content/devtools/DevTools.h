#pragma once

#include "platform/objects/Object.h"

/// The order of the developer's canvases on the front sorting layer, where nothing of the game covers them.
namespace DevOrder {
inline constexpr const char* LAYER = "Ads";
inline constexpr int STAGE = 1000;
inline constexpr int PANEL = 2000;
} // namespace DevOrder

/// The debug panel, the console and the frame-time label. They stay through later scenes.
void AddDeveloperOverlay(Ref<Object> scene);

/// The demonstrations, on a stage that covers the screen.
void BuildDemonstrations(Ref<Object> root);
