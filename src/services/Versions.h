#pragma once

#include <string_view>

namespace Versions {

/// Two dotted numbers compare number by number, so 1.10 is newer than 1.9; any other texts compare as text.
bool IsNewer(std::string_view version, std::string_view than);
/// Newer than the running app.
bool IsNewerThanApp(std::string_view version);

} // namespace Versions
