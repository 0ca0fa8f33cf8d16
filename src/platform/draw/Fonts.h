#pragma once

#include "platform/core/Math.h"
#include "platform/draw/Text.h"

#include <cstdint>
#include <vector>

/// How much of each pixel a shape covers, from 0 to 255, in rows from the top.
struct Coverage {
    Vec2i size{0};
    /// The pen's place on the baseline, in pixels from the top left.
    Vec2i origin{0};
    std::vector<uint8_t> values;
};

/// The shapes and measures of letters. Measures are shares of the text's size, so a layout holds at every scale.
class Fonts {
public:
    virtual ~Fonts() = default;

    /// How far the pen moves on from `letter`, kerned against the one that follows; `next` is 0 when none does.
    virtual float Advance(Typeface typeface, char32_t letter, char32_t next) = 0;
    virtual float CapitalHeight(Typeface typeface) = 0;
    virtual Coverage Rasterize(Typeface typeface, char32_t letter, int pixelSize) = 0;
};
