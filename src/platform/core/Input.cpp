/*
 * Turns queued reports into pointer and key state that holds still for a frame. `Feed` only
 * queues; `TakeReports` clears the last frame's events, then applies reports in order until one
 * has to wait. Position and held state carry over between frames.
 */
#include "platform/core/Input.h"

#include "platform/core/PerGame.h"
#include "platform/core/Screen.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Input {
namespace {

struct ThisFrame {
    bool pressed = false;
    bool released = false;
    bool dragged = false;
    float wheel = 0;
    std::vector<std::string> keys;
};

struct Devices {
    std::deque<Report> queue;
    Vec2 position{0};
    bool held = false;
    ThisFrame frame;
};
PerGame<Devices> devices;

// After a press or release every later report waits, even a key. Press, move, move, release thus
// takes three frames: the press, both moves, the release.
bool BelongsToNextFrame(const Report& report) {
    const ThisFrame& frame = devices->frame;
    if (frame.pressed || frame.released) return true;
    if (report.kind != Report::Kind::Release) return false;
    return frame.dragged;
}

void Apply(const Report& report) {
    ThisFrame& frame = devices->frame;
    switch (report.kind) {
    case Report::Kind::Key: frame.keys.push_back(report.key); return;
    case Report::Kind::Wheel: frame.wheel += report.wheel; break;
    case Report::Kind::Move: frame.dragged = devices->held; break;
    // A second press while held gives no new `pressed`, and a release without a press gives no
    // `released`.
    case Report::Kind::Press: frame.pressed = !std::exchange(devices->held, true); break;
    case Report::Kind::Release: frame.released = std::exchange(devices->held, false); break;
    }
    // Keys return before this, as they must not move the pointer.
    devices->position = Screen::WindowToWorld(report.windowPixel);
}

} // namespace

Vec2 PointerPosition() { return devices->position; }
bool PointerPressed() { return devices->frame.pressed; }
bool PointerHeld() { return devices->held; }
bool PointerReleased() { return devices->frame.released; }
float WheelDelta() { return devices->frame.wheel; }
bool KeyPressed(std::string_view key) { return std::ranges::count(devices->frame.keys, key) > 0; }

void Feed(Report report) { devices->queue.push_back(std::move(report)); }

void TakeReports() {
    devices->frame = {};
    auto& queue = devices->queue;
    while (!queue.empty() && !BelongsToNextFrame(queue.front())) {
        Apply(queue.front());
        queue.pop_front();
    }
}

} // namespace Input
