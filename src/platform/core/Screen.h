#pragma once

#include "platform/core/Math.h"

#include <filesystem>
#include <functional>

/// The picture and the camera that fills it. The camera stands still over the world's origin and always shows at
/// least the reference screen; the picture is the largest portrait shape, from 9:21 to 3:4, that fits the window.
namespace Screen {

inline constexpr float REFERENCE_WIDTH = 1080;
inline constexpr float REFERENCE_HEIGHT = 1920;
/// Reference pixels in one world unit.
inline constexpr float PIXELS_PER_UNIT = REFERENCE_HEIGHT / 22;

void SetWindowSize(Vec2i pixels);
Vec2i WindowSize();
/// The picture's size in pixels; it is centred in the window.
Vec2i Size();
/// Width over height of the picture.
float Aspect();
/// The part of the world that the picture shows.
Rect View();
/// The world point under a window pixel, counted from the top left, and the reverse.
Vec2 WindowToWorld(Vec2 pixel);
Vec2 WorldToWindow(Vec2 point);

/// An upper bound on the frame rate; 0 for none.
void RequestFrameRate(int framesPerSecond);
int RequestedFrameRate();

/// Draws the game as it is now into a PNG file, making its folder if need be. Throws when it cannot.
void Capture(const std::filesystem::path& file);
/// Set by whoever can draw.
void SetCapturer(std::function<void(const std::filesystem::path&)> capturer);

} // namespace Screen
