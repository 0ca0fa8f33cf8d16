#include "platform/json/JsonMapper.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace Json {
namespace {

constexpr int DEEPEST_NESTING = 64;
/// The most of a value from the text that a message quotes.
constexpr size_t LONGEST_QUOTE = 40;

/// Measured before parsing, because copying and printing a value recurse.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= DEEPEST_NESTING; ++i) {
        const char letter = text[i];
        if (letter == '"') inString = !inString;
        if (inString && letter == '\\') ++i;
        if (!inString && (letter == '[' || letter == '{')) ++depth;
        if (!inString && (letter == ']' || letter == '}')) --depth;
    }
    return depth > DEEPEST_NESTING;
}

std::string PathOf(const Place& place) {
    if (!place.above) return {};
    const std::string above = PathOf(*place.above);
    if (place.name.empty()) return fmt::format("{}[{}]", above, place.item);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", Head(place.name));
}

/// The parser quotes what it read last, which may be a whole long text: "...; last read: 'TOKEN'[; expected ...]".
std::string ParseFault(std::string_view message) {
    message = message.substr(message.find("] ") + 2);
    constexpr std::string_view READ = "; last read: '";
    const size_t start = message.find(READ);
    if (start == std::string_view::npos) return std::string(message);
    const std::string_view rest = message.substr(start + READ.size());
    size_t end = rest.rfind("'; expected ");
    if (end == std::string_view::npos) end = rest.ends_with('\'') ? rest.size() - 1 : rest.size();
    return fmt::format("{}{}{}", message.substr(0, start + READ.size()), Head(rest.substr(0, end)), rest.substr(end));
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

std::string Head(std::string_view text) {
    if (text.size() <= LONGEST_QUOTE) return std::string(text);
    size_t end = LONGEST_QUOTE;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}...", text.substr(0, end));
}

Value Parse(std::string_view text, std::string_view source) {
    const Place whole{source};
    if (IsNestedTooDeeply(text)) whole.Fail("nested too deeply");
    // The parser takes a NUL byte for the end of the text, and would overlook whatever follows it.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        whole.Fail(fmt::format("a NUL byte at offset {}", nul));
    }
    try {
        return Value::parse(text);
    } catch (const Value::exception& error) {
        whole.Fail(ParseFault(error.what()));
    }
}

std::string Print(const Value& value) { return value.dump(4, ' ', false, Value::error_handler_t::replace); }

void Place::Fail(std::string_view fault) const {
    const Place* text = this;
    while (text->above) text = text->above;
    throw Error(fmt::format("{}: {}{}{}", text->name, PathOf(*this), above ? ": " : "", fault));
}

void Place::Expect(bool found, std::string_view what) const {
    if (!found) Fail(fmt::format("expected {}", what));
}

namespace Detail {

int64_t ReadInteger(const Value& json, const Place& place, int64_t min, int64_t max) {
    place.Expect(json.is_number(), "a whole number");
    if (json.is_number_float()) {
        constexpr double LARGEST_EXACT = 9007199254740992;
        const auto real = json.get<double>();
        place.Expect(real == std::trunc(real), "a whole number");
        if (std::abs(real) > LARGEST_EXACT) place.Fail("the number does not fit");
    }
    const auto number = json.get<int64_t>();
    if (number < min || number > max || (json.is_number_unsigned() && number < 0))
        place.Fail("the number does not fit");
    return number;
}

double ReadReal(const Value& json, const Place& place, double max) {
    place.Expect(json.is_number(), "a number");
    const auto number = json.get<double>();
    if (std::abs(number) > max) place.Fail("the number does not fit");
    return number;
}

int ReadEnum(const Value& json, const Place& place, const std::function<std::optional<int>(std::string_view)>& find) {
    if (json.is_number()) return static_cast<int>(ReadInteger(json, place, INT_MIN, INT_MAX));
    place.Expect(json.is_string(), "a name");
    const std::string_view names = json.get_ref<const std::string&>();
    int combined = 0;
    for (size_t start = 0; start <= names.size();) {
        const size_t end = std::min(names.find(',', start), names.size());
        const std::string_view name = Trimmed(names.substr(start, end - start));
        const std::optional<int> member = find(name);
        if (!member) place.Fail(fmt::format("\"{}\" is not a known name", Head(name)));
        combined |= *member;
        start = end + 1;
    }
    return combined;
}

// Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
Value WriteReal(float value) {
    if (!std::isfinite(value)) throw Error("a number that is not finite cannot be written");
    const std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

std::set<std::string, std::less<>>& KnownClasses() {
    static std::set<std::string, std::less<>> names;
    return names;
}

std::string ClassName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

} // namespace Detail
} // namespace Json
