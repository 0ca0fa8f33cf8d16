/*
 * Gives the wheel's clip a length of 1e30 seconds in a copy of the shipped sound index and checks
 * that a spin still ends, with a notice of the length used instead.
 */
#include "meta/MapGame.h"
#include "support/DamagedFiles.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The wheel spins for as long as its sound lasts, with Close covered.
TEST(WheelSound, AWheelTimedByASoundOfEndlessLengthStopsWithinAMinute) {
    nlohmann::json index = ShippedJson("sounds");
    for (auto& clip : index["clips"]) {
        if (clip["name"] == "Sounds/Game/SpinWheel") clip["length"] = 1e30;
    }
    MapGame game;
    game.AddResource("sounds", index.dump());
    game.Visit();
    game.Use("Wheel");
    testing::internal::CaptureStderr();
    game.Tap("FreeSpin");
    // The two waits stand on either side of the 60 s limit: still turning at 59 s, done by 61 s.
    game.Wait(59);
    EXPECT_THAT(game.Controls(), Not(Contains("Collect")));
    game.Wait(2);
    EXPECT_THAT(game.Controls(), Contains("Collect"));
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        HasSubstr("sounds.json: SpinWheel: a length of 1e+30 s is outside 0.001 s to 60 s; it is taken as 60 s"));
}

} // namespace
