#pragma once

/// Lets `Screen::Capture` and `Sprite::Decode` work without a display, in every game of the process. Nothing is started
/// until a game's first capture.
void InstallOffscreenCapture();
