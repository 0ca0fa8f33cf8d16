/*
 * Runs an Xvfb server for a test and reads its screen from the framebuffer file that the server
 * keeps in a temporary folder. The constructor waits for the server to name its display and puts
 * that name into the environment, so the object has to exist before a window is opened. Input goes
 * in through xdotool, at points converted by `OnDisplay`.
 */
#pragma once

#include "platform/core/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

inline constexpr Vec2i DISPLAY_SIZE{800, 640};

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
            // Ends the server even if the test process dies before the destructor runs.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", numberPipe.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
                   folder.Path().c_str(), "-noreset", nullptr);
            _exit(1);
        }
        // While this end stayed open here, the read below would never see the end of the pipe if
        // the server failed to start.
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        kill(server, SIGTERM);
        // The server has to be gone before `folder`, which holds its framebuffer, is removed.
        waitpid(server, nullptr, 0);
    }

    /// How many pixels are not black in a square of the screen.
    int LitPixels(Vec2i center) const {
        constexpr int REACH = 20;
        constexpr int PIXEL_BYTES = 4;
        const std::string dump = Files::Read(folder.Path() / "Xvfb_screen0").value();
        // The pixels are the last 800 * 640 * 4 = 2048000 bytes of the file; what precedes them is
        // a header.
        const int first = static_cast<int>(dump.size()) - DISPLAY_SIZE.x * DISPLAY_SIZE.y * PIXEL_BYTES;
        int lit = 0;
        for (int y = center.y - REACH; y < center.y + REACH; ++y) {
            for (int x = center.x - REACH; x < center.x + REACH; ++x) {
                // Compares the three colour bytes and leaves out the fourth, which is padding. The
                // square has to lie within the screen, so `center` stays 20 pixels from its edges.
                lit += dump.substr(first + (y * DISPLAY_SIZE.x + x) * PIXEL_BYTES, 3) != std::string(3, '\0');
            }
        }
        return lit;
    }

private:
    TemporaryFolder folder;
    pid_t server = 0;
};

inline void Xdotool(const std::string& arguments) { EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0); }

/// Where a world point is on the display, for a window in its middle.
inline Vec2i OnDisplay(Vec2 point) {
    // A window of 400 by 600 has its corner at (200, 20).
    return Vec2i(Screen::WorldToWindow(point)) + (DISPLAY_SIZE - Screen::WindowSize()) / 2;
}
