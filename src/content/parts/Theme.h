#pragma once

#include "platform/draw/Text.h"

/// The colours that buttons and outlined lettering come in.
enum class Hue { Green, Blue, Orange, Pink, Grey, Caramel };

/// The interface's colours and lettering; docs/art.md has the whole palette.
namespace Theme {

inline constexpr Color CHOCOLATE = Color::Hex(0x74401f);
inline constexpr Color DARK_CHOCOLATE = Color::Hex(0x532a12);
inline constexpr Color CARAMEL = Color::Hex(0xb8681f);
inline constexpr Color CREAM = Color::Hex(0xfff1d2);
inline constexpr Color GOLD = Color::Hex(0xffd92b);
inline constexpr Color PINK = Color::Hex(0xe03d83);
/// Kept free at the bottom of every screen for the ad banner.
inline constexpr float BANNER_HEIGHT = 130;

constexpr Color OutlineOf(Hue hue) {
    switch (hue) {
    case Hue::Green: return Color::Hex(0x1f6612);
    case Hue::Blue: return Color::Hex(0x0d4a9c);
    case Hue::Orange: return Color::Hex(0x9c3f05);
    case Hue::Pink: return Color::Hex(0x9c2158);
    case Hue::Grey: return Color::Hex(0x554d66);
    case Hue::Caramel: break;
    }
    return DARK_CHOCOLATE;
}

/// Heavy outlined letters, for buttons, ribbons and anything over a picture.
constexpr TextStyle Outlined(float size, Hue hue = Hue::Caramel, Color color = WHITE) {
    return {.size = size, .color = color, .outline = size / 11, .outlineColor = OutlineOf(hue), .shadow = size / 16};
}

/// Heavy letters for headings and numbers on a cream panel.
constexpr TextStyle Heading(float size = 56, Color color = CHOCOLATE) { return {.size = size, .color = color}; }

/// Running text on a cream panel; it wraps.
constexpr TextStyle Body(float size = 46, Color color = CHOCOLATE) {
    return {.size = size, .color = color, .typeface = Typeface::Bold, .wrap = true};
}

constexpr TextStyle Aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}

} // namespace Theme
