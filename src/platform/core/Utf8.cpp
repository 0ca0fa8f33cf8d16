#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>

namespace {

/// Spaces other than the plain one, as UTF-8: the no-break space, the typographic ones (the punctuation space among
/// them), the narrow no-break space, the mathematical space and the ideographic space.
constexpr std::array<std::string_view, 16> WIDE_SPACES{
    "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u202f", "\u205f", "\u3000",
};

/// The length of the space that `text` ends in, or 0.
size_t SpaceAtEnd(std::string_view text) {
    if (text.empty()) return 0;
    if (std::string_view(" \t\n\r\v\f").find(text.back()) != std::string_view::npos) return 1;
    const auto wide = std::ranges::find_if(WIDE_SPACES, [&](std::string_view space) { return text.ends_with(space); });
    return wide == WIDE_SPACES.end() ? 0 : wide->size();
}

} // namespace

std::string Utf8::Cut(std::string_view text, size_t end) {
    end = std::min(end, text.size());
    while (end > 0 && end < text.size() && !StartsLetter(text[end])) --end;
    std::string_view head = text.substr(0, end);
    for (size_t space = SpaceAtEnd(head); space > 0; space = SpaceAtEnd(head)) head.remove_suffix(space);
    return std::string(head) + std::string(LEFT_OUT);
}
