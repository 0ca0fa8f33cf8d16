#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The one rule for a stored text of which some values could not be taken, in a file or kept inside another store:
/// the other values are kept, each dropped one is named on stderr, and the text as it was read is copied aside as
/// NAME.unreadable and named, once a game for the same text, so that what was dropped can still be found.
namespace DroppedValues {

/// `name` is the file, or what the text is kept under; `text` is all of it as it was read, none when nothing was read,
/// which leaves nothing to copy. `faults` name the values dropped, one line each.
void Report(const std::filesystem::path& name, std::optional<std::string_view> text,
            std::span<const std::string> faults);

} // namespace DroppedValues
