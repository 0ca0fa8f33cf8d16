#pragma once

// The one mapping between records and JSON. It is heavy, so only the source file that describes a record includes it:
//
//     BOOST_DESCRIBE_STRUCT(CandyTile, (LevelTile), (type))         // in the record's own namespace
//     JSON_RECORD(Level);                                           // globally: makes Json::Read, Write and the rest
//     const Json::Subtypes<LevelTile, CandyTile, HoleTile> cells;   // what a shared_ptr<LevelTile> may hold
//
// A record is an object of its described members. One that the text lacks keeps its initial value, and one that the
// record lacks is ignored. Enumerations go by member name. A `shared_ptr` or `optional` may be null, and a derived
// class behind a `shared_ptr` is named by "$type". A record held by value may carry "$type" only with its own name.

#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>
#include <utility>
#include <vector>

namespace Json {

using Value = nlohmann::ordered_json;

/// Throws `Error` for anything but one well-formed UTF-8 JSON text of a reasonable depth, whole to its end: a NUL byte
/// anywhere is refused.
Value Parse(std::string_view text, std::string_view source);
/// The same, but where a member is named twice, its place ("clips[1].name") is added to `repeated` instead of being
/// noted, for a caller that drops the value: the last one is still taken.
Value Parse(std::string_view text, std::string_view source, std::vector<std::string>& repeated);
std::string Print(const Value& value);

/// Where in a text the mapper is: a member or item of the place above it, or the text itself.
struct Place {
    std::string_view name;
    const Place* above = nullptr;
    size_t item = 0;

    [[noreturn]] void Fail(std::string_view fault) const;
    void Expect(bool found, std::string_view what) const;
};

template <class T> T FromValue(const Value& json, const Place& place);
template <class T> Value ToValue(const T& value);

namespace Detail {

template <class T, template <class...> class Of> inline constexpr bool IS = false;
template <template <class...> class Of, class... Args> inline constexpr bool IS<Of<Args...>, Of> = true;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

int64_t ReadInteger(const Value& json, const Place& place, int64_t min, int64_t max);
double ReadReal(const Value& json, const Place& place, double max);
int ReadEnum(const Value& json, const Place& place, const std::function<std::optional<int>(std::string_view)>& find);
Value WriteReal(float value);
/// "Name.Space.Class", as "$type" has it.
std::string ClassName(const std::type_info& type);

template <class Base> struct Subtype {
    std::string name;
    std::type_index type;
    std::shared_ptr<Base> (*read)(const Value&, const Place&);
    Value (*write)(const Base&);
};

template <class Base> std::vector<Subtype<Base>>& SubtypesOf() {
    static std::vector<Subtype<Base>> subtypes;
    return subtypes;
}

/// The names of every record that can be read and of every listed subtype, filled before `main`.
std::set<std::string, std::less<>>& KnownClasses();
template <class Record>
inline const bool IS_KNOWN = [] {
    KnownClasses().insert(ClassName(typeid(Record)));
    return true;
}();

/// Whether `name` is `Base` or one of its listed subtypes.
template <class Base> bool IsOrDerives(std::string_view name) {
    return name == ClassName(typeid(Base)) ||
           std::ranges::any_of(SubtypesOf<Base>(), [name](const auto& subtype) { return subtype.name == name; });
}

/// The class that a record or a `shared_ptr` to one holds.
template <class T> struct HeldClass {
    using Type = T;
};
template <class T> struct HeldClass<std::shared_ptr<T>> {
    using Type = T;
};

/// Whether a record at the top of a text names in "$type" a class that a `T` cannot hold.
template <class T> bool NamesAnotherClass(const Value& json, const Place& place) {
    if constexpr (Described<T> || IS<T, std::shared_ptr>) {
        const auto tag = json.is_object() ? json.find("$type") : json.end();
        if (tag == json.end()) return false;
        const auto name = FromValue<std::string>(*tag, {"$type", &place});
        if (IsOrDerives<typename HeldClass<T>::Type>(name)) return false;
        if (!KnownClasses().contains(name)) Place{"$type", &place}.Fail("\"" + Head(name) + "\" names no class");
        return true;
    } else {
        return false;
    }
}

template <class Enum> Enum ReadEnum(const Value& json, const Place& place) {
    return static_cast<Enum>(ReadEnum(json, place, [](std::string_view name) -> std::optional<int> {
        Enum member{};
        if (!boost::describe::enum_from_string(std::string(name).c_str(), member)) return {};
        return static_cast<int>(member);
    }));
}

template <class List> List ReadList(const Value& json, const Place& place) {
    place.Expect(json.is_array(), "a list");
    List list;
    list.reserve(json.size());
    for (const Value& item : json)
        list.push_back(FromValue<typename List::value_type>(item, {{}, &place, list.size()}));
    return list;
}

template <class Map> Map ReadMap(const Value& json, const Place& place) {
    place.Expect(json.is_structured(), "an object or a list of pairs");
    Map map;
    const auto add = [&map](const Value& key, const Value& value, const Place& at) {
        map.insert_or_assign(FromValue<typename Map::key_type>(key, at),
                             FromValue<typename Map::mapped_type>(value, at));
    };
    for (const auto& entry : json.items()) {
        const Place at{entry.key(), &place};
        if (json.is_object()) {
            add(entry.key(), entry.value(), at);
        } else {
            at.Expect(entry.value().contains("Key") && entry.value().contains("Value"), "a Key and a Value");
            add(entry.value().at("Key"), entry.value().at("Value"), at);
        }
    }
    return map;
}

/// The members of a record whose class is settled: by its "$type" or by the place it stands in.
template <class Record> Record ReadMembers(const Value& json, const Place& place) {
    static_cast<void>(IS_KNOWN<Record>);
    place.Expect(json.is_object(), "an object");
    Record record{};
    boost::mp11::mp_for_each<Members<Record>>([&](auto member) {
        const auto found = json.find(member.name);
        using Type = std::remove_reference_t<decltype(record.*member.pointer)>;
        if (found != json.end()) record.*member.pointer = FromValue<Type>(*found, {member.name, &place});
    });
    return record;
}

/// A record held by value is of its declared class and nothing else, so a "$type" may only name that class.
template <class Record> Record ReadRecord(const Value& json, const Place& place) {
    const auto tag = json.is_object() ? json.find("$type") : json.end();
    if (tag != json.end()) {
        const auto name = FromValue<std::string>(*tag, {"$type", &place});
        if (name != ClassName(typeid(Record))) {
            place.Fail("\"" + Head(name) +
                       (KnownClasses().contains(name) ? "\" is no type that can stand here" : "\" names no class"));
        }
    }
    return ReadMembers<Record>(json, place);
}

template <class Base> std::shared_ptr<Base> ReadPointer(const Value& json, const Place& place) {
    if (json.is_null()) return nullptr;
    place.Expect(json.is_object(), "an object");
    const auto tag = json.find("$type");
    const std::string name = tag == json.end() ? "" : FromValue<std::string>(*tag, {"$type", &place});
    for (const auto& subtype : SubtypesOf<Base>()) {
        if (subtype.name == name) return subtype.read(json, place);
    }
    if constexpr (Described<Base> && std::is_default_constructible_v<Base>) {
        if (tag == json.end() || name == ClassName(typeid(Base))) {
            return std::make_shared<Base>(ReadMembers<Base>(json, place));
        }
    }
    place.Fail(tag == json.end() ? "\"$type\" is missing" : "\"" + Head(name) + "\" is no type that can stand here");
}

template <class Map> Value WriteMap(const Map& map) {
    using Key = typename Map::key_type;
    constexpr bool KEYS_ARE_TEXT = std::is_enum_v<Key> || std::is_same_v<Key, std::string>;
    Value json = KEYS_ARE_TEXT ? Value::object() : Value::array();
    for (const auto& [key, value] : map) {
        if constexpr (KEYS_ARE_TEXT) {
            // The keys of a map differ, so none needs looking for, which would cost the square of a long map.
            auto& members = json.template get_ref<Value::object_t&>();
            members.Value::object_t::Container::emplace_back(ToValue(key).template get<std::string>(), ToValue(value));
        } else {
            json.push_back({{"Key", ToValue(key)}, {"Value", ToValue(value)}});
        }
    }
    return json;
}

template <class Base> Value WritePointer(const std::shared_ptr<Base>& pointer) {
    if (!pointer) return nullptr;
    const Base& record = *pointer;
    for (const auto& subtype : SubtypesOf<Base>()) {
        if (subtype.type != typeid(record)) continue;
        Value json = subtype.write(record);
        json["$type"] = subtype.name;
        return json;
    }
    if constexpr (Described<Base>) {
        if (typeid(record) == typeid(Base)) return ToValue(record);
    }
    throw Error(ClassName(typeid(record)) + " has not been listed in Json::Subtypes");
}

} // namespace Detail

template <class T> T FromValue(const Value& json, const Place& place) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, bool>) {
        place.Expect(json.is_boolean(), "true or false");
        return json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(ReadInteger(json, place, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ReadReal(json, place, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        place.Expect(json.is_string() || json.is_null(), "a text");
        return json.is_null() ? std::string() : json.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum<T>(json, place);
    } else if constexpr (IS<T, std::vector>) {
        return json.is_null() ? T() : ReadList<T>(json, place);
    } else if constexpr (IS<T, std::map> || IS<T, OrderedMap>) {
        return json.is_null() ? T() : ReadMap<T>(json, place);
    } else if constexpr (IS<T, std::optional>) {
        return json.is_null() ? T() : T(FromValue<typename T::value_type>(json, place));
    } else if constexpr (IS<T, std::shared_ptr>) {
        return ReadPointer<typename T::element_type>(json, place);
    } else {
        return ReadRecord<T>(json, place);
    }
}

template <class T> Value ToValue(const T& value) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, float>) {
        return WriteReal(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        const char* name = boost::describe::enum_to_string(value, nullptr);
        return name ? Value(name) : Value(static_cast<int>(value));
    } else if constexpr (IS<T, std::vector>) {
        Value list = Value::array();
        for (const auto& item : value) list.push_back(ToValue(item));
        return list;
    } else if constexpr (IS<T, std::map> || IS<T, OrderedMap>) {
        return WriteMap(value);
    } else if constexpr (IS<T, std::optional>) {
        return value ? ToValue(*value) : Value();
    } else if constexpr (IS<T, std::shared_ptr>) {
        return WritePointer(value);
    } else {
        Value record = Value::object();
        boost::mp11::mp_for_each<Members<T>>(
            [&](auto member) { record[member.name] = ToValue(value.*member.pointer); });
        return record;
    }
}

template <class T> T Read(std::string_view text, std::string_view source) {
    return FromValue<T>(Parse(text, source), {source});
}

namespace Detail {
template <class T> std::optional<T> ReadIfOfClass(const Value& json, std::string_view source) {
    const Place whole{source};
    if (NamesAnotherClass<T>(json, whole)) return std::nullopt;
    return FromValue<T>(json, whole);
}
} // namespace Detail

template <class T> std::optional<T> ReadIfOfClass(std::string_view text, std::string_view source) {
    return Detail::ReadIfOfClass<T>(Parse(text, source), source);
}

template <class T>
std::optional<T> ReadIfOfClass(std::string_view text, std::string_view source, std::vector<std::string>& repeated) {
    return Detail::ReadIfOfClass<T>(Parse(text, source, repeated), source);
}

template <class T> std::string Write(const T& record) { return Print(ToValue(record)); }

/// Lets a `shared_ptr<Base>` hold a `Derived`, under a "$type" name of your choice, such as "Outer+Nested".
template <class Base, class Derived> struct NamedSubtype {
    explicit NamedSubtype(std::string name = Detail::ClassName(typeid(Derived))) {
        Detail::KnownClasses().insert(name);
        Detail::SubtypesOf<Base>().push_back(
            {std::move(name), typeid(Derived),
             [](const Value& json, const Place& place) -> std::shared_ptr<Base> {
                 return std::make_shared<Derived>(Detail::ReadMembers<Derived>(json, place));
             },
             [](const Base& record) { return ToValue(static_cast<const Derived&>(record)); }});
    }
};

/// The same for several classes, each under its own full name.
template <class Base, class... Derived> struct Subtypes : NamedSubtype<Base, Derived>... {
    Subtypes() : NamedSubtype<Base, Derived>()... {}
};

} // namespace Json

#define JSON_RECORD(...)                                                                                               \
    template __VA_ARGS__ Json::Read<__VA_ARGS__>(std::string_view, std::string_view);                                  \
    template std::optional<__VA_ARGS__> Json::ReadIfOfClass<__VA_ARGS__>(std::string_view, std::string_view);          \
    template std::optional<__VA_ARGS__> Json::ReadIfOfClass<__VA_ARGS__>(std::string_view, std::string_view,           \
                                                                         std::vector<std::string>&);                   \
    template std::string Json::Write<__VA_ARGS__>(const __VA_ARGS__&)
