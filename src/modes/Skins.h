#pragma once

#include "board/model/level/Enums.h"

#include <cctype>
#include <string>

/// The skin of a creature that comes in the candy colours: "blue", "green" and so on.
inline std::string CreatureSkin(CandyColor color) {
    std::string name = NameOf(color);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}
