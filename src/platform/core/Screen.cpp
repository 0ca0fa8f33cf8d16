/*
 * Fits a portrait picture into the window and converts between window pixels and world units.
 * Everything is computed from the stored sizes on demand, so a resize takes effect at the next
 * call.
 */
#include "platform/core/Screen.h"

#include "platform/core/PerGame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Screen {
namespace {

constexpr float NARROWEST_ASPECT = 9.f / 21;
constexpr float WIDEST_ASPECT = 3.f / 4;

struct Display {
    Vec2i window{540, 960};
    Vec2i picture{540, 960};
    int frameRate = 0;
};
PerGame<Display> display;
/// Belongs to the program, not to one game.
std::function<void(const std::filesystem::path&)> installedCapturer;

float UnitsPerPixel() { return View().Size().y / static_cast<float>(Size().y); }

} // namespace

void SetWindowSize(Vec2i pixels) {
    // At least one pixel each way keeps the divisions by size and aspect valid.
    display->window = glm::max(pixels, Vec2i(1));
    const Vec2 window = display->window;
    // Each side is limited by the other: a 1920x1080 window allows a width of 810, so the picture
    // becomes 810x1080.
    const Vec2 largest(window.y * WIDEST_ASPECT, window.x / NARROWEST_ASPECT);
    display->picture = glm::round(glm::min(window, largest));
}

Vec2i WindowSize() { return display->window; }
Vec2i Size() { return display->picture; }
float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }

Rect View() {
    // Narrow pictures grow in height to keep the reference width: 3:4 shows 22 units, 9:21 shows
    // 28.875.
    const float height = std::max(REFERENCE_HEIGHT, REFERENCE_WIDTH / Aspect()) / PIXELS_PER_UNIT;
    return Rect::Around(Vec2(0), {height * Aspect(), height});
}

// Window and picture share a centre, so pixels beside the picture map to points outside `View`. In
// a 540x960 window pixel (0, 0) becomes (-6.1875, 11).
Vec2 WindowToWorld(Vec2 pixel) { return (pixel - Vec2(WindowSize()) / 2.f) * Vec2(1, -1) * UnitsPerPixel(); }
Vec2 WorldToWindow(Vec2 point) { return point * Vec2(1, -1) / UnitsPerPixel() + Vec2(WindowSize()) / 2.f; }

void RequestFrameRate(int framesPerSecond) { display->frameRate = std::max(framesPerSecond, 0); }
int RequestedFrameRate() { return display->frameRate; }

void Capture(const std::filesystem::path& file) {
    if (!installedCapturer) throw std::runtime_error("this build cannot draw");
    installedCapturer(file);
}

void SetCapturer(std::function<void(const std::filesystem::path&)> capturer) {
    installedCapturer = std::move(capturer);
}

} // namespace Screen
