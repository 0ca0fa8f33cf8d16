/*
 * Runs the real window on a virtual X display and plays its user with xdotool, from a routine
 * inside the game that is being tested. The test builds a scene of a sprite, a rig and a button,
 * then Window::Run blocks while User::Play checks the pixels and sends input. Each step waits
 * until the game has noticed the one before. What the game was told gathers in `clicks` and
 * `pauses`, which are compared once Run returns.
 */
#include "platform/desktop/Window.h"

#include "platform/animation/Rig.h"
#include "platform/draw/Renderers.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "support/TestEngine.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>

#include <csignal>

namespace {

/// Plays the user, from inside the running game.
class User : public Component {
public:
    Routine Play(const VirtualDisplay* display, Vec2 buttonPoint) {
        co_await Seconds(0.3f);
        // The three heights are those of the sprite, the rig and the label, and the point checked
        // next lies beside them, where nothing is drawn.
        for (const float y : {6.f, 0.f, -6.f}) EXPECT_GT(display->LitPixels(OnDisplay({0, y})), 100) << y;
        EXPECT_EQ(display->LitPixels(OnDisplay({4, 0})), 0);

        Xdotool(
            fmt::format("search --name {} windowmove 0 0 windowsize {} {}", "Trial", DISPLAY_SIZE.x, DISPLAY_SIZE.y));
        // The resize arrives as an event some frames later, and the click below is aimed at where
        // the button stands in the new size.
        co_await Until([] { return Screen::WindowSize() == DISPLAY_SIZE; });
        Xdotool(fmt::format("mousemove {} {} click 1", OnDisplay(buttonPoint).x, OnDisplay(buttonPoint).y));
        co_await Until([this] { return clicks == 1; });
        // X reports a turn of the wheel upwards as button 4.
        Xdotool("click 4");
        co_await Until([] { return Input::WheelDelta() == 1; });
        Xdotool("key Escape");
        co_await Until([] { return Input::KeyPressed("Escape"); });
        // With no window manager, unmapping the window is what minimises it.
        Xdotool("search --name Trial windowunmap sleep 0.3 windowmap &");
        // Unmapping adds true and mapping adds false, so both have arrived before the signal is
        // sent.
        co_await Until([this] { return pauses.size() == 2; });
        // Ends Run by way of one more pause, the third entry that the test expects.
        raise(SIGTERM);
    }
    // Runs beside Play, so that an event that never comes fails the test instead of leaving Run
    // waiting for ever.
    Routine GiveUpAfter(float seconds) {
        co_await Seconds(seconds);
        ADD_FAILURE() << "the window did not react";
        App::Quit();
    }

    int clicks = 0;
    std::vector<bool> pauses;

private:
    void OnAppPause(bool paused) override { pauses.push_back(paused); }
};

TEST(Window, DrawsTakesInputWhenResizedAndPausesWhenMinimisedOrTerminated) {
    // Made first, so it is there when the window opens and, as locals are destroyed in reverse
    // order, outlives both window and game.
    const VirtualDisplay display;
    Window window("Trial", {270, 480});
    TestEngine game;
    Object::Create("Sprite")->Add<SpriteRenderer>(Sprite("ui/StarFull"))->SetPosition({0, 6});
    Object::Create("Rig")->Add<Rig>("Rigs/Bee", "fly")->object->SetScale(2);
    const Ref<Object> label = Object::Create("Canvas")->Add<Canvas>()->object->AddChild("Label");
    label->SetSize({300, 120});
    label->SetPosition({0, -6});
    label->Add<Text>("Play", TextStyle{.size = 100});

    const auto user = Object::Create("User")->Add<User>();
    label->Add<Button>()->onClick.Subscribe(user, [user] { ++user->clicks; });
    user->Start(user->Play(&display, label->Position()));
    user->Start(user->GiveUpAfter(30));
    window.Run(*game.operator->());
    EXPECT_EQ(user->clicks, 1);
    EXPECT_EQ(user->pauses, (std::vector{true, false, true}));
}

TEST(Window, NoDisplayIsAnError) {
    // Without these, no display of the machine that runs the tests can be picked up.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THROW(Window("Trial", {270, 480}), std::runtime_error);
    // Here a display is named but cannot be opened, a different failure from having none named.
    setenv("DISPLAY", ":4321", 1);
    EXPECT_THROW(Window("Trial", {270, 480}), std::runtime_error);
}

} // namespace
