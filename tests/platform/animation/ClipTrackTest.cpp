#include "platform/animation/ClipTrack.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

/// Clips made in code are not brought within the lengths that a file may give, so the clock must cope with any.
TEST(ClipTrack, AFrameEndsHoweverShortTheLoopOrFastTheClock) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    for (const auto& [length, speed] : std::vector<std::pair<float, float>>{{1e-12f, 1}, {tiny, 1}, {0.01f, 1e30f}}) {
        const TestEngine game;
        const AnimationClip clip{.name = "blink", .length = length, .events = {{0, "shut"}}};
        ClipTrack track;
        int ends = 0, events = 0;
        track.onEnd = [&ends](const AnimationClip&) { ++ends; };
        track.onEvent = [&events](const std::string&) { ++events; };
        track.speed = &speed;
        track.Play(clip, true);
        track.SetRunning(true);
        ClipTrack::AdvanceAll(0.1f);
        ClipTrack::AdvanceAll(0.1f);
        EXPECT_GT(ends, 1) << length;
        EXPECT_LE(ends, 2 * 1001) << length;
        EXPECT_EQ(events, ends) << length;
        EXPECT_EQ(track.CurrentName(), "blink");
    }
}

} // namespace
