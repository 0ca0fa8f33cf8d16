#pragma once

#include <string>
#include <string_view>

/// Counting the letters of UTF-8 text, and cutting it only between them.
namespace Utf8 {

/// Whether a byte starts a letter, rather than continuing one.
constexpr bool StartsLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// What stands for the part of a text that is left out.
inline constexpr std::string_view LEFT_OUT = "...";

/// What is left to show of a text cut at `end`, or at the start of the letter that holds it: the head, without the
/// spaces and line breaks that it ends in, and "..." for the rest. Every text that the game cuts is cut this way, so
/// that no mark of a cut stands alone after a space.
std::string Cut(std::string_view text, size_t end);

} // namespace Utf8
