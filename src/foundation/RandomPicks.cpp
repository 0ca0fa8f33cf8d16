/*
 * Keeps one generator in a PerGame slot, so successive shuffles continue a single sequence instead
 * of reseeding.
 */
#include "foundation/RandomPicks.h"

#include "platform/core/PerGame.h"

#include <climits>

RandomSource& Cordale::Core::ListShuffle::Generator() {
    static PerGame<std::optional<RandomSource>> perGame;
    std::optional<RandomSource>& generator = *perGame;
    if (!generator) generator.emplace(Random::Range(0, INT_MAX));
    return *generator;
}
