/*
 * Keeps a scaled and an unscaled clock, both moved only by `Advance`, so every reader within a
 * frame sees the same time.
 */
#include "platform/core/Time.h"

#include "platform/core/PerGame.h"

#include <algorithm>

namespace Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frame = 0;
};
PerGame<Clock> game;

} // namespace

float Delta() { return game->delta; }
double Now() { return game->now; }
float UnscaledDelta() { return game->unscaledDelta; }
double UnscaledNow() { return game->unscaledNow; }
int64_t Frame() { return game->frame; }
float Scale() { return game->scale; }
// A scale of 0 pauses game time; negative ones become 0, so it never runs backwards.
void SetScale(float scale) { game->scale = std::max(scale, 0.f); }

void Advance(float seconds) {
    // The limit comes before the scale: a stall of 0.5 s counts as 0.1 s, or 0.2 s of game time at
    // scale 2.
    game->unscaledDelta = std::clamp(seconds, 0.f, LONGEST_FRAME);
    game->delta = game->unscaledDelta * game->scale;
    game->unscaledNow += game->unscaledDelta;
    game->now += game->delta;
    ++game->frame;
}

} // namespace Time
