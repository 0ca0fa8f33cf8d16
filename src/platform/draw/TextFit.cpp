#include "platform/draw/TextFit.h"

#include "platform/Engine.h"
#include "platform/core/Utf8.h"
#include "platform/draw/Text.h"
#include "platform/draw/TextLayout.h"

#include <vector>

namespace {

/// Where each letter of UTF-8 text starts, and its end.
std::vector<size_t> LetterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        if (Utf8::StartsLetter(text[at])) starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
}

/// The most letters, up to `count`, for which `fits` holds, or none. More letters are taken never to fit where fewer
/// do not.
template <class Test> size_t MostThatFit(size_t count, const Test& fits) {
    size_t good = 0;
    size_t bad = count + 1;
    while (bad - good > 1) {
        const size_t middle = (good + bad) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

/// The word with its middle left out, keeping `kept` letters from both ends, slightly more of the head.
std::string WithoutMiddle(std::string_view word, const std::vector<size_t>& starts, size_t kept) {
    const size_t letters = starts.size() - 1;
    const size_t head = (kept + 1) / 2;
    return std::string(word.substr(0, starts[head])) + std::string(Utf8::LEFT_OUT) +
           std::string(word.substr(starts[letters - (kept - head)]));
}

std::string Shortened(std::string_view word, const TextStyle& style, float width, Fonts& fonts) {
    if (TextLayout::PreferredWidth(word, style, fonts) <= width) return std::string(word);
    const std::vector<size_t> starts = LetterStarts(word);
    const size_t kept = MostThatFit(starts.size() - 1, [&](size_t letters) {
        return TextLayout::PreferredWidth(WithoutMiddle(word, starts, letters), style, fonts) <= width;
    });
    return WithoutMiddle(word, starts, kept);
}

} // namespace

namespace TextFit {

std::string CutToFit(const Text& shown, std::string_view text, float smallest) {
    Fonts* fonts = App::GetFonts();
    const auto sizeOf = [&](std::string_view content) {
        return TextLayout(content, shown.style, shown.object->LocalRect(), *fonts).size;
    };
    if (!fonts || sizeOf(text) >= smallest) return std::string(text);
    const std::vector<size_t> starts = LetterStarts(text);
    const size_t letters = MostThatFit(
        starts.size() - 1, [&](size_t count) { return sizeOf(Utf8::Cut(text, starts[count])) >= smallest; });
    return Utf8::Cut(text, starts[letters]);
}

std::string ShortenLongWords(std::string_view text, const TextStyle& style, float width) {
    Fonts* fonts = App::GetFonts();
    if (!fonts) return std::string(text);
    std::string shortened;
    size_t first = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != ' ' && text[at] != '\n') continue;
        shortened += Shortened(text.substr(first, at - first), style, width, *fonts);
        if (at < text.size()) shortened += text[at];
        first = at + 1;
    }
    return shortened;
}

} // namespace TextFit
