#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>

class Engine;

/// The game's window: it feeds one engine with input and time, and shows its picture between black bars.
class Window {
public:
    /// Throws, with a line meant for the user, when there is no display. A window too large for it opens smaller.
    Window(const std::string& title, Vec2i size);
    ~Window();

    /// Plays until the window is closed, the process is asked to end or the game quits, and leaves the game paused.
    void Run(Engine& engine);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
