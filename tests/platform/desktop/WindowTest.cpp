#include "platform/desktop/Window.h"

#include "platform/animation/Rig.h"
#include "platform/draw/Renderers.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "support/TestEngine.h"

#include <fmt/format.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr Vec2i DISPLAY_SIZE{800, 640};

/// An X server of the test's own, whose screen can be read from a file.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
        const std::string numberPipe = std::to_string(ends[1]);
        const std::string screen = fmt::format("{}x{}x24", DISPLAY_SIZE.x, DISPLAY_SIZE.y);
        server = fork();
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", numberPipe.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
                   folder.Path().c_str(), "-noreset", nullptr);
            _exit(1);
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    /// How many pixels are not black in a square of the screen.
    int LitPixels(Vec2i center) const {
        constexpr int REACH = 20;
        constexpr int PIXEL_BYTES = 4;
        const std::string dump = Files::Read(folder.Path() / "Xvfb_screen0").value();
        const int first = static_cast<int>(dump.size()) - DISPLAY_SIZE.x * DISPLAY_SIZE.y * PIXEL_BYTES;
        int lit = 0;
        for (int y = center.y - REACH; y < center.y + REACH; ++y) {
            for (int x = center.x - REACH; x < center.x + REACH; ++x) {
                lit += dump.substr(first + (y * DISPLAY_SIZE.x + x) * PIXEL_BYTES, 3) != std::string(3, '\0');
            }
        }
        return lit;
    }

private:
    TemporaryFolder folder;
    pid_t server = 0;
};

void Xdotool(const std::string& arguments) { EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0); }

/// Plays the user, from inside the running game.
class User : public Component {
public:
    Routine Play(const VirtualDisplay* display, Vec2 buttonPoint) {
        const auto onScreen = [](Vec2 point) {
            return Vec2i(Screen::WorldToWindow(point)) + (DISPLAY_SIZE - Screen::WindowSize()) / 2;
        };
        co_await Seconds(0.3f);
        for (const float y : {6.f, 0.f, -6.f}) EXPECT_GT(display->LitPixels(onScreen({0, y})), 100) << y;
        EXPECT_EQ(display->LitPixels(onScreen({4, 0})), 0);

        Xdotool(
            fmt::format("search --name {} windowmove 0 0 windowsize {} {}", "Trial", DISPLAY_SIZE.x, DISPLAY_SIZE.y));
        co_await Until([] { return Screen::WindowSize() == DISPLAY_SIZE; });
        Xdotool(fmt::format("mousemove {} {} click 1", onScreen(buttonPoint).x, onScreen(buttonPoint).y));
        co_await Until([this] { return clicks == 1; });
        Xdotool("click 4");
        co_await Until([] { return Input::WheelDelta() == 1; });
        Xdotool("key Escape");
        co_await Until([] { return Input::KeyPressed("Escape"); });
        // With no window manager, unmapping the window is what minimises it.
        Xdotool("search --name Trial windowunmap sleep 0.3 windowmap &");
        co_await Until([this] { return pauses.size() == 2; });
        raise(SIGTERM);
    }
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
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THROW(Window("Trial", {270, 480}), std::runtime_error);
    setenv("DISPLAY", ":4321", 1);
    EXPECT_THROW(Window("Trial", {270, 480}), std::runtime_error);
}

} // namespace
