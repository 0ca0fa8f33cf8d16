#pragma once

#include <fmt/format.h>

#include <string>

/// The text of a rig of `bones` bones "b0", "b1" and on, each hung one unit along the one before it, with a slot on
/// the last and a clip "wave" that moves the middle one two units further.
inline std::string ChainedRig(int bones) {
    std::string chain = R"({"name": "b0", "x": 1})";
    for (int bone = 1; bone < bones; ++bone) {
        chain += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 1}})", bone, bone - 1);
    }
    return fmt::format(R"({{"bones": [{}], "slots": [{{"name": "tip", "bone": "b{}"}}], "clips": {{"wave": {{
                       "length": 1, "curves": [{{"target": "b{}", "property": "X", "times": [0], "values": [2]}}]}}}}}})",
                       chain, bones - 1, bones / 2);
}
