#pragma once

#include <nlohmann/json.hpp>

#include <string>

class TestGame;

/// A shipped JSON resource as the build laid it out, such as "Rigs/Shovel", for a test to damage and put in front.
nlohmann::json ShippedJson(const std::string& path);

/// Enters the level and lets the bot play it to its end, which must be the win or the out-of-moves popup with the
/// board at rest. Gives what went to stderr meanwhile; `label` names the case in a failure.
std::string PlayLevelToItsEnd(TestGame& game, int level, const std::string& label);
