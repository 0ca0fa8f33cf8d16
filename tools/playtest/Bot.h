#pragma once

#include "platform/core/Random.h"

#include <optional>
#include <string>
#include <vector>

class Playthrough;

enum class Outcome { Won, Lost };

/// Plays the level that is open, tutorial and gift included, by pointer alone. It buys nothing.
class Bot {
public:
    Bot(Playthrough& playthrough, uint64_t seed) : game(playthrough), whim(seed) {}

    /// Plays until the win, out-of-moves or lose popup.
    Outcome PlayLevel();
    /// Settles, and then answers the dialog that is up or makes one swap. Tells the outcome instead when there is one.
    std::optional<Outcome> Step();
    /// Plays like a restless child with a full purse for a while: it also taps, drags, uses boosters, skips, pauses,
    /// replays and continues at random moments, mid-cascade too. Then it plays the level to its end.
    Outcome PlayChaotically();

private:
    void AnswerDialog(const std::vector<std::string>& controls);
    void MakeSwap();
    void Meddle();
    void TapAnyControl();
    Vec2i AnyCell();

    Playthrough& game;
    RandomSource whim;
};
