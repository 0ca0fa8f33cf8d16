#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Records to and from JSON text. This header is light; one source file describes each record to the mapper, as
/// "platform/json/JsonMapper.h" shows.
namespace Json {

/// Says which text and which member of it is wrong, and how.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a whole record or throws `Error`. `source` names the text in the message.
template <class T> T Read(std::string_view text, std::string_view source);

/// As `Read`, but none when the text is a record whose "$type" names a class that is neither `T` nor derived from
/// it. A "$type" that names no class at all is still an error.
template <class T> std::optional<T> ReadIfOfClass(std::string_view text, std::string_view source);
/// The same for a stored text, where a member named twice is a dropped value: its place ("box.value") is added to
/// `repeated` instead of being noted, for the caller to name with `NamedTwice`, and the last value is taken.
template <class T>
std::optional<T> ReadIfOfClass(std::string_view text, std::string_view source, std::vector<std::string>& repeated);
/// How a reader of stored texts names the first value of a member named twice, which it drops.
std::string NamedTwice(std::string_view source, std::string_view place);

/// A value as a message quotes it: no more than its first 40 bytes, and then "...".
std::string Head(std::string_view text);

/// One member or item a line, indented by four spaces.
template <class T> std::string Write(const T& record);

} // namespace Json
