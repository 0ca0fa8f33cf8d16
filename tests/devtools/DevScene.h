#pragma once

#include "platform/core/Input.h"
#include "support/TestGame.h"

/// The game, started in one of the developer's scenes.
class DevScene : public TestGame {
public:
    explicit DevScene(const std::string& scene = "DevTools")
        : TestGame(1, {.launch = {.windowSize = {270, 480}, .scene = scene}}) {
        Wait(1);
    }

    template <class T> static Ref<T> The() { return Object::FindAll<T>().at(0); }

    /// Opens the debug panel and taps one of its buttons.
    void Use(const std::string& button) {
        Tap("Debug");
        Wait(0.1);
        Tap(button);
        Wait(0.1);
    }

    void PressSpace() {
        Input::Feed({.kind = Input::Report::Kind::Key, .key = "Space"});
        RunFrame();
    }
};
