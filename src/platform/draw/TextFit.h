#pragma once

// Keeping a text at a size that reads where it may not fit whole. Without fonts nothing can be measured, and the text
// is left as it is.

#include <string>
#include <string_view>

class Text;
struct TextStyle;

namespace TextFit {

/// The text that `shown`, in its rectangle and style, draws no smaller than `smallest`: all of `text` when it fits at
/// that size, or else as much of its head as does, followed by "...".
std::string CutToFit(const Text& shown, std::string_view text, float smallest);

/// The text with each word wider than `width` at the style's size shortened in its middle, "..." standing for what is
/// left out, so that a long name such as a path does not shrink all the text around it.
std::string ShortenLongWords(std::string_view text, const TextStyle& style, float width);

} // namespace TextFit
