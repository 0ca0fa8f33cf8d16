#pragma once

#include "platform/draw/Fonts.h"

#include <string_view>
#include <vector>

/// Where the letters of a text stand. All lengths are reference pixels.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// On the baseline.
        Vec2 pen;
    };

    /// Wraps, shrinks and aligns UTF-8 text in `box`. A side of no length sets no limit.
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box, Fonts& fonts);
    /// The narrowest box that shows the text at the style's size, outline included, with lines broken only where it
    /// breaks them itself.
    static float PreferredWidth(std::string_view text, const TextStyle& style, Fonts& fonts);

    /// The style's size, or less where the text had to shrink.
    float size;
    std::vector<Letter> letters;
};
