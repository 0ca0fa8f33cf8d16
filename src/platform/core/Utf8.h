#pragma once

/// Counting the letters of UTF-8 text, and cutting it only between them.
namespace Utf8 {

/// Whether a byte starts a letter, rather than continuing one.
constexpr bool StartsLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

} // namespace Utf8
