#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Local {

/// The texts of a remote file or a message by key, in the order of the file.
using Texts = std::vector<std::pair<std::string, std::string>>;

/// The members of a JSON object, each as its text. A value that is no text counts as its own JSON, which spares the
/// author of a file the escaping. Throws, naming `source`, for JSON that does not read or is no object.
Texts ParseTexts(std::string_view json, const std::filesystem::path& source);

} // namespace Local
