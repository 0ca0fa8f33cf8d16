#pragma once

#include "platform/storage/Folders.h"
#include "playtest/Playthrough.h"

#include <cstdint>
#include <string_view>

/// The whole game on a fresh profile, played in long frames. A reported error or an exception that leaves it ends the
/// process, which is how libFuzzer learns of a finding.
class FuzzedGame : private TemporaryFolder, public Playthrough {
public:
    FuzzedGame();
    ~FuzzedGame();

    void WriteData(const std::string& name, std::string_view text) const;
    void WriteResource(const std::string& name, std::string_view text) const;
    /// Goes straight from the loading screen to a scene, and lets it run for a moment.
    void Visit(const std::string& scene);
    /// Taps a control if it can be reached, and lets the game answer.
    void Try(const std::string& controlName);
};

/// Each fuzzer defines this: it hands one text to its reader, and uses what was read as the game would.
void Fuzz(std::string_view text);
