#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <string>

/// The name of a member of an enumeration given to BOOST_DESCRIBE_ENUM, or the number of a value that has none.
template <class Enum> std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}
