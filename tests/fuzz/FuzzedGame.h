#pragma once

#include "platform/storage/Folders.h"
#include "playtest/Playthrough.h"

#include <string_view>

// Each fuzzer defines the next three names. A reported error, or an exception that leaves a function, ends the
// process, which is how libFuzzer learns of a finding.

/// Hands a text to the reader, on a bare engine with the local services. False when there is no point in playing it.
bool Read(std::string_view text, Engine& engine);

class FuzzedGame;
/// Uses the text in the whole game. That takes hundreds of times as long, so only a share of the texts come here.
void Play(std::string_view text, FuzzedGame& game);
/// Larger for a reader that lets more texts pass.
extern const size_t ONE_IN_SO_MANY_IS_PLAYED;

/// The whole game on a fresh profile, played in long frames.
class FuzzedGame : private TemporaryFolder, public Playthrough {
public:
    FuzzedGame();

    void WriteData(const std::string& name, std::string_view text) const;
    void WriteResource(const std::string& name, std::string_view text) const;
    /// Goes straight from the loading screen to a scene, and lets it run for a moment.
    void Visit(const std::string& scene);
    /// Taps a control if it can be reached, and lets the game answer.
    void Try(const std::string& controlName);
};
