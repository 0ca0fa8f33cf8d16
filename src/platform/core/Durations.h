#pragma once

#include <string_view>

/// Lengths of time that come from files: clips of rigs and animators, and a sound that times what the player waits
/// for. Each is kept within what the game can wait for, by one rule, so that no damaged number hangs a screen or
/// stalls a frame.
namespace Durations {

inline constexpr float SHORTEST = 0.001f;
/// Over twice the longest clip of the game's; whatever waits for the end of a longer one would seem to hang.
inline constexpr float LONGEST = 60;

/// A length read from a file, where `where` names it ("Rigs/Fox: idle"). One below `SHORTEST` or no number becomes
/// `SHORTEST`, and one above `LONGEST` becomes `cut` (within the two), each with a notice. 0 stays: a moment, which
/// takes one frame.
float FromFile(float seconds, std::string_view where, float cut = LONGEST);

} // namespace Durations
