/*
 * Damages one detail of a shipped rig, animator or alias file and checks that the game reports it
 * and plays on. A case loads the shipped JSON or writes a text of its own, registers the result as
 * a resource before the game starts, and captures stderr around the steps that should bring the
 * notice. Play often waits for an event or the end of a clip, so a board that settles and a level
 * that reaches its end show that the wait was released. Each case makes its own TestGame, which
 * keeps one damaged file from reaching the next case.
 */
#include "foundation/GameSetting.h"
#include "platform/animation/Animator.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/SceneLoader.h"
#include "support/DamagedFiles.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Nothing lines up in three at the start, so the tiles change only once the booster has worked.
Level UnmatchedLevel() {
    return SketchLevel({"R R G R O P Y", "O P Y B G R O", "Y B G R O P Y", "G R O P Y B G", "O P Y B G R O",
                        "Y B G R O P Y", "G R O P Y B G"});
}

struct RigDamage {
    BoosterType booster;
    const char* change;
    // Changes the one clip it is given in place; the rest of the rig stays as shipped.
    std::function<void(json& clip)> damage;
    /// On stderr; empty for none.
    const char* notice;
    /// What the game reports as errors: each time the rig is asked for a clip it does not have.
    int errors;
};

/// The boosters wait for an event of their rig's clip before they break anything, with the board's input locked.
const std::vector<RigDamage> RIG_DAMAGES{
    {BoosterType::Shovel, "event after the end", [](json& clip) { clip["events"][0]["time"] = 5; },
     "Rigs/Shovel: dig: the event \"break\" at 5 s is outside the clip's 1 s; it is raised at 1 s", 0},
    {BoosterType::Shovel, "event before the start", [](json& clip) { clip["events"][0]["time"] = -3; },
     "the event \"break\" at -3 s is outside the clip's 1 s; it is raised at 0 s", 0},
    {BoosterType::Shovel, "endless clip",
     [](json& clip) {
         // The event lies within the damaged length, so the length alone is at fault. Once that is
         // taken as 1 s, the event lies far past the end and must still be raised.
         clip["length"] = 1e30;
         clip["events"][0]["time"] = 1e29;
     },
     "Rigs/Shovel: dig: a length of 1e+30 s is outside 0.001 s to 60 s; it is taken as 1 s", 0},
    {BoosterType::Shovel, "no events", [](json& clip) { clip["events"] = json::array(); },
     "Rigs/Shovel: dig: there is no event \"break\"; it is raised as the clip ends", 0},
    {BoosterType::Shovel, "event renamed", [](json& clip) { clip["events"][0]["name"] = "snap"; },
     "there is no event \"break\"", 0},
    {BoosterType::Shovel, "length of the wrong type", [](json& clip) { clip["length"] = "long"; },
     "Rigs/Shovel: dig: there is no event \"break\", nor the clip; it is raised as the clip ends", 2},
    {BoosterType::Shovel, "negative length", [](json& clip) { clip["length"] = -1; },
     "Rigs/Shovel: dig: a length of -1 s is outside 0.001 s to 60 s; it is taken as 0.001 s", 0},
    {BoosterType::Blender, "no events", [](json& clip) { clip["events"] = nullptr; },
     "Rigs/Twister: twist: there is no event \"spin\"", 0},
    {BoosterType::Blender, "event after the end", [](json& clip) { clip["events"][0]["time"] = 40; },
     "Rigs/Twister: twist: the event \"spin\" at 40 s is outside the clip's 4 s; it is raised at 4 s", 0},
};

TEST(DamagedRigs, ABoosterWhoseRigIsDamagedStillDoesItsWorkAndFreesTheBoard) {
    for (const RigDamage& damage : RIG_DAMAGES) {
        const bool shovel = damage.booster == BoosterType::Shovel;
        const std::string name = NameOf(damage.booster) + ": " + damage.change;
        json rig = ShippedJson(shovel ? "Rigs/Shovel" : "Rigs/Twister");
        damage.damage(rig["clips"][shovel ? "dig" : "twist"]);
        TestGame game;
        game.expectedErrors = damage.errors;
        // The damaged rig must be registered before Start, so that the game never works with the
        // shipped one.
        game.AddResource(shovel ? "Rigs/Shovel" : "Rigs/Twister", rig.dump());
        game.Start();
        GameSetting::UnLockBooster(damage.booster);
        GameSetting::SetBoosterNumber(damage.booster, 2);
        testing::internal::CaptureStderr();
        game.Play(UnmatchedLevel());
        const auto before = game.Board()->tiles;
        // Taps and presses are doubled on purpose: the stock must go from 2 to 1 even when the
        // damage changes the moment at which the booster breaks something.
        game.Tap(NameOf(damage.booster));
        game.Tap(NameOf(damage.booster));
        game.Wait(0.7);
        // Only the shovel needs a cell; the blender acts without one.
        if (shovel) game.Press({3, 3});
        if (shovel) game.Press({3, 3});
        // A booster that waited for its event for ever would keep the board from coming to rest,
        // so Settle has to return without throwing.
        EXPECT_NO_THROW(game.Settle()) << name;
        const std::string errors = testing::internal::GetCapturedStderr();
        if (*damage.notice) EXPECT_THAT(errors, HasSubstr(damage.notice)) << name;
        EXPECT_NE(game.Board()->tiles, before) << name;
        EXPECT_EQ(GameSetting::GetBoosterNumber(damage.booster), 1) << name;
    }
}

TEST(DamagedRigs, AColourBombWhoseClipIsEndlessStillLetsTheBoardSettle) {
    json animator = ShippedJson("Animators/Piece");
    animator["clips"]["BoomActive"]["length"] = 1e6;
    TestGame game;
    game.AddResource("Animators/Piece", animator.dump());
    testing::internal::CaptureStderr();
    game.Play(SketchLevel({"R * G R", "O P Y B", "Y B G O"}));
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        HasSubstr("Animators/Piece: BoomActive: a length of 1000000 s is outside 0.001 s to 60 s; it is taken as "
                  "0.35 s"));
    // The swap sets the colour bomb off against the red beside it. All twelve cells are searched
    // afterwards, because a bomb held up by its clip could have moved from where it was swapped.
    EXPECT_NO_THROW(game.Move({1, 0}, {0, 0}));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_NE(game.PieceAt(x, y), "ColorBomb") << x << ", " << y;
    }
}

struct LoopLength {
    float length;
    /// On stderr; empty for none.
    const char* notice;
};

/// A looping clip far shorter than a frame ended so often that the frame itself never did.
const std::vector<LoopLength> LOOP_LENGTHS{
    {1e-12f, "a length of 1e-12 s is outside 0.001 s to 60 s; it is taken as 0.001 s"},
    {0, ""},
    {-1, "a length of -1 s is outside 0.001 s to 60 s; it is taken as 0.001 s"},
    {1e30f, "a length of 1e+30 s is outside 0.001 s to 60 s; it is taken as "},
};

/// Plays on a game whose file has the clip at each of the lengths, and expects the notice of each.
void PlayWithEachLoopLength(const std::string& file, const std::string& clip,
                            const std::function<void(TestGame& game, float length)>& play) {
    for (const LoopLength& loop : LOOP_LENGTHS) {
        json changed = ShippedJson(file);
        changed["clips"][clip]["length"] = loop.length;
        TestGame game;
        game.AddResource(file, changed.dump());
        testing::internal::CaptureStderr();
        play(game, loop.length);
        // The notice for 1e30 stops before its number because the replacement length depends on
        // the clip: the shovel's dig gets 1 s, the piece's BoomActive 0.35 s.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(loop.notice)) << loop.length;
    }
}

TEST(DamagedRigs, TheLoadingScreenLeavesWhateverTheLengthOfItsLoopingClip) {
    PlayWithEachLoopLength("Rigs/Loading", "loading", [](TestGame& game, float length) {
        EXPECT_NO_THROW(game.Settle()) << length;
        // The looping clip belongs to the loading screen, so arriving at the home scene proves
        // that the screen was left.
        EXPECT_EQ(SceneLoader::ActiveName(), "HomeScene") << length;
    });
}

TEST(DamagedRigs, ALevelPlaysOnWhateverTheLengthOfTheHintsLoopingClip) {
    PlayWithEachLoopLength("Animators/Piece", "SuggestedMatch", [](TestGame& game, float length) {
        game.Play(SketchLevel({"R R G R B", "O P Y B G", "Y B O P Y"}));
        // Seven seconds without a move bring up the hint. It marks the red at (1, 0), one of the
        // three that swapping (2, 0) and (3, 0) lines up.
        game.Wait(7);
        const Ref<Animator> hinted = game.Board()->GetTile(1, 0)->Get<Animator>();
        EXPECT_EQ(hinted->CurrentState(), "SuggestedMatch") << length;
        EXPECT_NO_THROW(game.Move({2, 0}, {3, 0})) << length;
        // A score above zero shows that the swap was accepted and matched while the hint was
        // playing.
        EXPECT_GT(game.Board()->gameState.score, 0) << length;
    });
}

// A clip that loses its events, and the campaign level whose play waits for one of them.
struct MissingEvent {
    const char* rig;
    const char* clip;
    int level;
};

/// The campaign waits for these events: the hit on a boss, the launch of a rocket, the cheer that leads to the win.
TEST(DamagedRigs, APlayThatWaitsForAnEventTheRigLacksGoesOnToItsEnd) {
    const std::vector<MissingEvent> missing{
        {"HitItem", "hit", 10}, {"Rocket", "active", 103}, {"LevelComplete", "cheer", 1}};
    for (const MissingEvent& rigEvent : missing) {
        const std::string path = std::string("Rigs/") + rigEvent.rig;
        json rig = ShippedJson(path);
        // The clip itself stays, so it can still play to its end; only the signal within it is
        // gone.
        rig["clips"][rigEvent.clip]["events"] = json::array();
        TestGame game;
        game.AddResource(path, rig.dump());
        // Plays the whole level and returns what was written to stderr on the way, so no capture
        // is opened here.
        const std::string errors = PlayLevelToItsEnd(game, rigEvent.level, rigEvent.rig);
        // The LevelComplete case is held only to reaching the end of its level, not to a notice.
        if (std::string_view(rigEvent.rig) != "LevelComplete") {
            EXPECT_THAT(errors, HasSubstr(fmt::format("Rigs/{}: {}: there is no event", rigEvent.rig, rigEvent.clip)));
        }
    }
}

// The full text that stands in for the alias file, the notice it brings and the number of errors
// the game may report.
struct AliasDamage {
    const char* text;
    const char* notice;
    int errors;
};

TEST(DamagedAliases, AnAliasThatDoesNotReadIsLeftOutAloneAndTheOthersStay) {
    const std::vector<AliasDamage> damages{
        {R"({"Game/BeeHouse": 5, "Game/BlueCandy": "pieces/Blue"})",
         "sprite_aliases: Game/BeeHouse: expected a text; the alias is left out", 0},
        {R"({"Game/BeeHouse": "pieces/Nothing", "Game/BlueCandy": "pieces/Blue"})",
         "sprite_aliases: Game/BeeHouse: there is no sprite pieces/Nothing; the alias is left out", 0},
        {R"({"Game/BeeHouse": null, "Game/BlueCandy": "pieces/Blue"})", "Game/BeeHouse: expected a text", 0},
        {R"({"Game/BeeHouse": ["pieces/Blue"], "Game/BlueCandy": "pieces/Blue"})", "Game/BeeHouse: expected a text", 0},
    };
    for (const AliasDamage& damage : damages) {
        TestGame game;
        game.expectedErrors = damage.errors;
        game.AddResource("sprite_aliases", damage.text);
        // The aliases are read during Start, so the capture has to be open before it.
        testing::internal::CaptureStderr();
        game.Start();
        // Every text pairs one unusable alias with a good one. The good one must resolve, which
        // shows that the damage does not cost the whole file.
        EXPECT_TRUE(Sprite::Exists("Game/BlueCandy")) << damage.text;
        EXPECT_FALSE(Sprite::Exists("Game/BeeHouse")) << damage.text;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(damage.notice)) << damage.text;
    }
}

} // namespace
