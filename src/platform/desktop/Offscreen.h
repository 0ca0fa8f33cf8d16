#pragma once

/// Lets `Screen::Capture` and `Sprite::Decode` work without a display. Call it once for each game, before or after its
/// engine is made; nothing is started until the first capture.
void InstallOffscreenCapture();
