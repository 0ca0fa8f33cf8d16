#pragma once

#include "platform/core/Math.h"

#include <string>
#include <string_view>

/// The one pointer, mouse or finger, and the keys, as they stand in this frame.
namespace Input {

/// Where the pointer is in the world.
Vec2 PointerPosition();
/// The pointer went down in this frame.
bool PointerPressed();
bool PointerHeld();
/// The pointer went up in this frame.
bool PointerReleased();
/// Notches the wheel turned in this frame; away from the user is positive.
float WheelDelta();
/// The key of this name went down in this frame: "A", "1", "Space", "Escape", "F1".
bool KeyPressed(std::string_view key);

/// What the window, or a test, tells the game.
struct Report {
    enum class Kind { Move, Press, Release, Wheel, Key };
    Kind kind = Kind::Move;
    Vec2 windowPixel{0};
    float wheel = 0;
    std::string key{};
};

/// Queues a report. A press, the drag after it and its release each get a frame of their own, however fast they come.
void Feed(Report report);
/// Called by the engine once a frame.
void TakeReports();

} // namespace Input
