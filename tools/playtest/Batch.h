#pragma once

#include "playtest/Playthrough.h"

#include <string>
#include <vector>

/// One play of one level by the bot.
struct PlayReport {
    int level = 0;
    int seed = 0;
    /// "won", "lost", "stuck" or "error".
    std::string result = "error";
    std::string error;
    /// Moves left when the level was decided.
    int moves = 0;
    int score = 0;
    int stars = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    /// Endings that began as won and were replayed or left before the win popup showed.
    int winsWithoutPopup = 0;

    bool IsFailure() const { return result == "stuck" || result == "error"; }
    std::string ToJson() const;
};

/// Lets the bot play a level from a fresh profile, in this process.
PlayReport PlayOnce(PlaythroughOptions options, int level, int seed, bool chaos);

struct Batch {
    std::vector<int> levels;
    std::vector<int> seeds{1};
    int jobs = 1;
    bool chaos = false;
};

/// Plays each pair of level and seed in a process of its own, so that a crash costs one play, and prints the reports
/// in order. Tells whether none was stuck or failed.
bool RunBatch(const PlaythroughOptions& options, const Batch& batch);
