#include "platform/draw/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

namespace {

// Lengths in this file are shares of the text's size, unless they are a box or a room.
constexpr float LINE_SPACING = 1.25f;
/// Outlined letters move apart by this share of the outline, or small ones would run together.
constexpr float TRACKING_PER_OUTLINE = 0.4f;
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr int SEARCH_STEPS = 8;
constexpr char32_t MALFORMED = U'?';

/// Takes the first letter off UTF-8 text.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return MALFORMED;
    char32_t letter = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return MALFORMED;
        letter = letter << 6U | (static_cast<uint8_t>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return letter;
}

struct Line {
    size_t first;
    size_t end;
    float width;
};

/// A text measured once, to be broken into lines at any width.
class MeasuredText {
public:
    MeasuredText(std::string_view text, const TextStyle& style, Fonts& fonts) {
        while (!text.empty()) {
            const char32_t letter = TakeLetter(text);
            if (letter >= U' ' || letter == U'\n') letters += letter;
            if (letter == U'\t') letters += U' ';
        }
        for (size_t i = 0; i < letters.size(); ++i) {
            const char32_t next = letters[i + 1] > U' ' ? letters[i + 1] : 0;
            const float tracking = letters[i + 1] >= U' ' ? TRACKING_PER_OUTLINE * style.outline / style.size : 0;
            const float advance = letters[i] == U'\n' ? 0 : fonts.Advance(style.typeface, letters[i], next);
            pens.push_back(pens.back() + advance + tracking);
        }
    }

    char32_t Letter(size_t index) const { return letters[index]; }
    float Width(size_t first, size_t end) const { return pens[end] - pens[first]; }

    /// A word wider than `width` gets a line of its own and sticks out.
    std::vector<Line> Break(float width) const {
        std::vector<Line> lines;
        size_t first = 0;
        size_t wordsEnd = 0;
        const auto endLine = [&](size_t end) {
            lines.push_back({first, end, Width(first, end)});
            first = end + 1;
        };
        for (size_t i = 0; i <= letters.size(); ++i) {
            const bool endsParagraph = i == letters.size() || letters[i] == U'\n';
            if (!endsParagraph && letters[i] != U' ') continue;
            if (wordsEnd > first && Width(first, i) > width) endLine(wordsEnd);
            if (endsParagraph) endLine(i);
            wordsEnd = i;
        }
        return lines;
    }

private:
    std::u32string letters;
    std::vector<float> pens{0};
};

Vec2 Extent(const std::vector<Line>& lines) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, 1 + LINE_SPACING * static_cast<float>(lines.size() - 1)};
}

/// The value nearest to `bad` that is still acceptable, given that `good` is.
template <class Test> float Approach(float good, float bad, const Test& isAcceptable) {
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float middle = (good + bad) / 2;
        (isAcceptable(middle) ? good : bad) = middle;
    }
    return good;
}

/// The lines that let the text be largest in `room`, outline included.
std::vector<Line> Wrap(const MeasuredText& text, const TextStyle& style, Vec2 room, float outlines) {
    const auto breakFor = [&](float size) { return text.Break(room.x / size - outlines); };
    const auto fits = [&](float size) {
        const Vec2 needed = (Extent(breakFor(size)) + Vec2(outlines, 0)) * size;
        return needed.x <= room.x && needed.y <= room.y;
    };
    std::vector<Line> lines = breakFor(fits(style.size) ? style.size : Approach(0, style.size, fits));
    if (style.align != Align::Center || lines.size() < 2) return lines;

    // Centred lines look best at even lengths, with no word left alone on the last.
    const auto addsNoLine = [&](float width) { return text.Break(width).size() == lines.size(); };
    return text.Break(Approach(Extent(lines).x, 0, addsNoLine));
}

float ShareBefore(Align align) {
    if (align == Align::Center) return 0.5f;
    return align == Align::Left ? 0 : 1;
}

float ShareAbove(VerticalAlign align) {
    if (align == VerticalAlign::Middle) return 0.5f;
    return align == VerticalAlign::Top ? 0 : 1;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box, Fonts& fonts) {
    const MeasuredText measured(text, style, fonts);
    const Vec2 boxSize = box.Size();
    const Vec2 room{boxSize.x > 0 ? boxSize.x : UNLIMITED, boxSize.y > 0 ? boxSize.y : UNLIMITED};
    const float outline = style.outline / style.size;
    const std::vector<Line> lines = style.wrap ? Wrap(measured, style, room, 2 * outline) : measured.Break(UNLIMITED);
    const Vec2 extent = Extent(lines);
    size = std::min({style.size, room.x / (extent.x + 2 * outline), room.y / extent.y});

    // Capitals and digits, not the font's far taller line box, are what the eye expects in the middle.
    const float top = box.max.y - (boxSize.y - extent.y * size) * ShareAbove(style.verticalAlign);
    float baseline = top - size * (1 + fonts.CapitalHeight(style.typeface)) / 2;
    for (const Line& line : lines) {
        const float spare = boxSize.x - (line.width + 2 * outline) * size;
        const float left = box.min.x + spare * ShareBefore(style.align) + outline * size;
        for (size_t i = line.first; i < line.end; ++i) {
            letters.push_back({measured.Letter(i), {left + measured.Width(line.first, i) * size, baseline}});
        }
        baseline -= LINE_SPACING * size;
    }
}

float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style, Fonts& fonts) {
    return Extent(MeasuredText(text, style, fonts).Break(UNLIMITED)).x * style.size + 2 * style.outline;
}
