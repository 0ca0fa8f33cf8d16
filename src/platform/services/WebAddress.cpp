/*
 * Tests whether a text has the form of a web address, and percent-encodes text to be put inside
 * one.
 */
#include "platform/services/WebAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace WebAddress {

bool IsValid(std::string_view address) {
    constexpr std::string_view SEPARATOR = "://";
    const size_t schemeLength = address.find(SEPARATOR);
    if (schemeLength == std::string_view::npos) return false;

    std::string scheme(address.substr(0, schemeLength));
    // The cast matters because `std::tolower` is undefined for a negative value, which a plain
    // char may hold.
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::string_view rest = address.substr(schemeLength + SEPARATOR.size());
    const bool hasHost = !rest.empty() && rest.find_first_of("/?#") != 0;
    const auto isBlankOrControl = [](unsigned char letter) { return letter == ' ' || std::iscntrl(letter); };
    return (scheme == "http" || scheme == "https") && hasHost && std::ranges::none_of(rest, isBlankOrControl);
}

std::string Escape(std::string_view text) {
    constexpr std::string_view SAFE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        if (SAFE.find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            // Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter such as C3 A9
            // becomes %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

} // namespace WebAddress
