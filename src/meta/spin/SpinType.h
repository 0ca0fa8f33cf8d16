#pragma once

#include <cstdint>
#include <string>

/// What a slot of the wheel or a gift box can hold.
enum class SpinType { Gold, HandShovel, Bulldozey, Fivetastic, None, MiniTwister };

std::string NameOf(SpinType type);
/// Gives the player that many coins or boosters; an amount below 0 gives nothing.
void Grant(SpinType type, int64_t amount);
