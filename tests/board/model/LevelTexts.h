#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A record of a level file, tagged with its class as the shipped levels tag them.
std::string TaggedRecord(std::string_view type, std::string_view members = R"("note": 0)");

/// Each text, loaded as level 900, is refused with a fault that names the file and holds the given part.
void ExpectLevelsRefused(const std::vector<std::pair<std::string, std::string>>& cases);
