#pragma once

#include <string>
#include <string_view>

namespace WebAddress {

/// An http or https address with a host, and free of blanks and control characters.
bool IsValid(std::string_view address);
/// The text in a form that is safe as one value of a query or one part of a path.
std::string Escape(std::string_view text);

} // namespace WebAddress
