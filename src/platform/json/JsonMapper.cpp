/*
 * Turns JSON text into a tree of values, and holds the steps of the mapper that need not be
 * templates. `Parse` refuses text that nests too deeply or holds a NUL byte, then lets the
 * library's parser drive a `TreeBuilder`, which fills the tree and collects the places of members
 * named twice. The `Detail` readers check single values of such a tree against the range or names
 * their caller allows. A chain of `Place`s, linked from child to parent, lets a fault found far
 * down name its text and path, and the parser's own faults are turned into the same `Error`.
 */
#include "platform/json/JsonMapper.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <unordered_map>

namespace Json {
namespace {

constexpr int DEEPEST_NESTING = 64;
/// The most of a value from the text that a message quotes.
constexpr size_t LONGEST_QUOTE = 40;

/// Measured before parsing, because copying and printing a value recurse.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Stops as soon as the limit is passed: 64 open brackets are accepted, the 65th is not. The
    // text may still be malformed here, so this only counts and leaves the syntax to the parser.
    for (size_t i = 0; i < text.size() && depth <= DEEPEST_NESTING; ++i) {
        const char letter = text[i];
        if (letter == '"') inString = !inString;
        // Skips the escaped character, or the quote in \" would seem to end the string and
        // brackets in the rest of it would be counted.
        if (inString && letter == '\\') ++i;
        if (!inString && (letter == '[' || letter == '{')) ++depth;
        if (!inString && (letter == ']' || letter == '}')) --depth;
    }
    return depth > DEEPEST_NESTING;
}

// Recurses to the text itself, which adds nothing, and appends on the way back: "clips", then item
// 1, then "name" give "clips[1].name".
std::string PathOf(const Place& place) {
    if (!place.above) return {};
    const std::string above = PathOf(*place.above);
    if (place.name.empty()) return fmt::format("{}[{}]", above, place.item);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", Head(place.name));
}

/// The parser quotes what it read last, which may be a whole long text: "...; last read: 'TOKEN'[; expected ...]".
std::string ParseFault(std::string_view message) {
    // Drops the library's bracketed exception id from the front of the message.
    message = message.substr(message.find("] ") + 2);
    constexpr std::string_view READ = "; last read: '";
    const size_t start = message.find(READ);
    if (start == std::string_view::npos) return std::string(message);
    const std::string_view rest = message.substr(start + READ.size());
    // Searched from the back, because the quoted token is text from the input and may itself
    // contain these words.
    size_t end = rest.rfind("'; expected ");
    if (end == std::string_view::npos) end = rest.ends_with('\'') ? rest.size() - 1 : rest.size();
    return fmt::format("{}{}{}", message.substr(0, start + READ.size()), Head(rest.substr(0, end)), rest.substr(end));
}

std::string_view Trimmed(std::string_view text) {
    // For nothing but spaces the search finds no position, so the whole text is removed; below,
    // `npos + 1` wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// Builds a value as the library's own parser does, but adds each member of an object without looking through those
/// before it, which made a long object cost the square of its length. A name given twice still keeps its last value,
/// and is noted.
class TreeBuilder {
public:
    explicit TreeBuilder(Value& built) : root(built) {}

    /// Where a member was named twice, as "clips[1].name".
    const std::vector<std::string>& Repeated() const { return repeated; }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Value::number_integer_t value) { return Put(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return Put(value); }
    bool number_float(Value::number_float_t value, const Value::string_t& /*text*/) { return Put(value); }
    bool string(Value::string_t& value) { return Put(std::move(value)); }
    bool binary(Value::binary_t& value) { return Put(Value::binary(std::move(value))); }
    bool start_object(size_t /*size*/) { return Open(Value::object()); }
    bool key(Value::string_t& name) {
        open.back().key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t /*size*/) { return Open(Value::array()); }
    bool end_array() { return Close(); }
    template <class Fault> bool parse_error(size_t /*at*/, const std::string& /*token*/, const Fault& fault) {
        // Thrown as its own type, so that `Parse` catches it as a library exception. Because of
        // this, the result of `sax_parse` needs no check.
        throw fault;
    }

private:
    /// An object or a list being read. The value it lies in does not move meanwhile, since its siblings come after.
    struct Level {
        Value* value;
        /// What it lies under in the value around it: ".name" or "[3]".
        std::string name;
        // The name read last, waiting for its value.
        std::string key{};
        /// Where each member stands, once the object is long enough for looking through it to cost.
        std::unordered_map<std::string, std::ptrdiff_t> places{};
    };
    static constexpr size_t LONG_OBJECT = 16;

    bool Open(Value value) {
        // Must come before `Place`, which moves the key away and makes the list longer: the size
        // before the insertion is the new item's index.
        std::string name = NameOfNext();
        open.push_back({Place(std::move(value)), std::move(name)});
        return true;
    }
    std::string NameOfNext() const {
        if (open.empty()) return "";
        const Level& around = open.back();
        return around.value->is_object() ? "." + around.key : fmt::format("[{}]", around.value->size());
    }
    bool Close() {
        // The finished value already stands in the tree, since `Open` placed it there while it was
        // empty.
        open.pop_back();
        return true;
    }
    bool Put(Value value) {
        Place(std::move(value));
        return true;
    }
    Value* Place(Value value);
    Value* PlaceMember(Level& level, Value value);
    /// The member already given under the level's key, if any.
    static Value* FindMember(Level& level);

    Value& root;
    std::vector<Level> open;
    std::vector<std::string> repeated;
};

Value* TreeBuilder::Place(Value value) {
    if (open.empty()) return &(root = std::move(value));
    Level& level = open.back();
    if (level.value->is_object()) return PlaceMember(level, std::move(value));
    auto& list = level.value->get_ref<Value::array_t&>();
    list.push_back(std::move(value));
    return &list.back();
}

Value* TreeBuilder::FindMember(Level& level) {
    auto& members = level.value->get_ref<Value::object_t&>();
    // Built once, when a member is looked up and 16 are already there; `PlaceMember` keeps it up
    // to date from then on. It holds positions and not pointers, because the members move when
    // their vector grows.
    if (level.places.empty() && members.size() >= LONG_OBJECT) {
        for (auto member = members.begin(); member != members.end(); ++member)
            level.places.emplace(member->first, member - members.begin());
    }
    if (level.places.empty()) {
        const auto found = std::ranges::find(members, level.key, [](const auto& member) { return member.first; });
        return found == members.end() ? nullptr : &found->second;
    }
    const auto found = level.places.find(level.key);
    return found == level.places.end() ? nullptr : &(members.begin() + found->second)->second;
}

Value* TreeBuilder::PlaceMember(Level& level, Value value) {
    if (Value* given = FindMember(level)) {
        std::string path;
        // The outermost level has an empty name, so ".clips", "[1]" and ".name" join to
        // ".clips[1].name", and the leading dot is cut off.
        for (const Level& each : open) path += each.name;
        path += "." + level.key;
        repeated.push_back(path.starts_with('.') ? path.substr(1) : path);
        // The new value takes the old one's position, so the positions in `places` stay true. Two
        // objects under one name are not merged.
        return &(*given = std::move(value));
    }
    auto& members = level.value->get_ref<Value::object_t&>();
    // Done before the key is moved from and the member appended, so that the count is the new
    // member's position.
    if (!level.places.empty()) level.places.emplace(level.key, std::ssize(members));
    // Appends straight to the underlying vector; the `emplace` of the library's ordered map would
    // first look through the members.
    members.Value::object_t::Container::emplace_back(std::move(level.key), std::move(value));
    return &members.back().second;
}

} // namespace

std::string Head(std::string_view text) {
    if (text.size() <= LONGEST_QUOTE) return std::string(text);
    return Utf8::Cut(text, LONGEST_QUOTE);
}

std::string NamedTwice(std::string_view source, std::string_view place) {
    return fmt::format("{}: {}: named twice; the last value is kept, and the one before it is dropped", source,
                       Head(place));
}

Value Parse(std::string_view text, std::string_view source) {
    std::vector<std::string> repeated;
    Value parsed = Parse(text, source, repeated);
    // One notice serves the whole text: with three repeats it names the first and adds ", and 2
    // more".
    if (!repeated.empty()) {
        const std::string more = repeated.size() > 1 ? fmt::format(", and {} more", repeated.size() - 1) : "";
        Log::Notice(fmt::format("{}: {}: named twice; the last value is taken{}", source, Head(repeated[0]), more));
    }
    return parsed;
}

Value Parse(std::string_view text, std::string_view source, std::vector<std::string>& repeated) {
    const Place whole{source};
    if (IsNestedTooDeeply(text)) whole.Fail("nested too deeply");
    // The parser takes a NUL byte for the end of the text, and would overlook whatever follows it.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        whole.Fail(fmt::format("a NUL byte at offset {}", nul));
    }
    try {
        Value parsed;
        TreeBuilder builder(parsed);
        Value::sax_parse(text, &builder);
        // Reached only after a successful parse, so a text that fails leaves the caller's list as
        // it was.
        repeated.insert(repeated.end(), builder.Repeated().begin(), builder.Repeated().end());
        return parsed;
    } catch (const Value::exception& error) {
        whole.Fail(ParseFault(error.what()));
    }
}

// Letters beyond ASCII are written as they are, and malformed UTF-8 is replaced instead of making
// the library throw.
std::string Print(const Value& value) { return value.dump(4, ' ', false, Value::error_handler_t::replace); }

void Place::Fail(std::string_view fault) const {
    const Place* text = this;
    while (text->above) text = text->above;
    // Gives "source: clips[1].name: fault", or "source: fault" when the place is the text itself.
    throw Error(fmt::format("{}: {}{}{}", text->name, PathOf(*this), above ? ": " : "", fault));
}

void Place::Expect(bool found, std::string_view what) const {
    if (!found) Fail(fmt::format("expected {}", what));
}

namespace Detail {

int64_t ReadInteger(const Value& json, const Place& place, int64_t min, int64_t max) {
    place.Expect(json.is_number(), "a whole number");
    // A number such as 3.0 passes as 3, while 3.5 is refused. Beyond 2^53 a double no longer tells
    // neighbouring whole numbers apart, so larger ones are refused too.
    if (json.is_number_float()) {
        constexpr double LARGEST_EXACT = 9007199254740992;
        const auto real = json.get<double>();
        place.Expect(real == std::trunc(real), "a whole number");
        if (std::abs(real) > LARGEST_EXACT) place.Fail("the number does not fit");
    }
    const auto number = json.get<int64_t>();
    // An unsigned number above the largest `int64_t` turns negative when converted:
    // 18446744073709551615 becomes -1, which the range alone could let through.
    if (number < min || number > max || (json.is_number_unsigned() && number < 0))
        place.Fail("the number does not fit");
    return number;
}

double ReadReal(const Value& json, const Place& place, double max) {
    place.Expect(json.is_number(), "a number");
    const auto number = json.get<double>();
    // For a `float` the limit is its largest value, so 1e39 fails here instead of going out of
    // range in the caller's cast.
    if (std::abs(number) > max) place.Fail("the number does not fit");
    return number;
}

int ReadEnum(const Value& json, const Place& place, const std::function<std::optional<int>(std::string_view)>& find) {
    // A number is taken as it stands, without asking whether a member has that value.
    if (json.is_number()) return static_cast<int>(ReadInteger(json, place, INT_MIN, INT_MAX));
    place.Expect(json.is_string(), "a name");
    const std::string_view names = json.get_ref<const std::string&>();
    int combined = 0;
    // Names separated by commas are combined bit by bit, so members 1 and 4 give 5. With `<=`, an
    // empty text or a trailing comma still yields an empty name, which `find` has to know or the
    // reading fails.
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
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) throw Error("a number that is not finite cannot be written");
    const std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

std::set<std::string, std::less<>>& KnownClasses() {
    // Created by the first call, because registrations in other source files run before `main` in
    // no settled order.
    static std::set<std::string, std::less<>> names;
    return names;
}

std::string ClassName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    // Turns "Outer::Inner" into "Outer.Inner", the form that "$type" uses.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

} // namespace Detail
} // namespace Json
