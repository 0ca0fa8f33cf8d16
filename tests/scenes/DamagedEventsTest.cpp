/*
 * Takes events and whole clips away from the shipped animators and rigs, or spoils their lengths,
 * and checks that whatever waits for them still goes on. Each case registers the damaged copy with
 * a new game, plays up to the waiting place and searches the captured stderr for the notice. Where
 * the number of errors depends on how often a clip is played, the reported lines are collected and
 * checked first, and their count then becomes the number the game expects.
 */
#include "platform/core/Errors.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GoalUiElement.h"
#include "support/DamagedFiles.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using nlohmann::json;
using testing::HasSubstr;

/// The lines of the captured stderr that report an error, without their "error: ".
std::vector<std::string> ReportedErrors(const std::string& captured) {
    std::vector<std::string> errors;
    std::istringstream lines(captured);
    for (std::string line; std::getline(lines, line);) {
        // The prefix is seven characters long, so "error: no clip" is kept as "no clip". Notices
        // do not begin with it and are passed over.
        if (line.starts_with("error: ")) errors.push_back(line.substr(7));
    }
    return errors;
}

struct DamagedShopAnimator {
    const char* change;
    // Gets the whole animator rather than one clip, so that a case can also remove or rename a
    // clip and change which one is played first.
    std::function<void(json& animator)> damage;
    const char* notice;
    /// The file refused as a whole, and then each time a popup asks it for its "Close" clip.
    int errors;
};

/// The coin shop lets itself be closed only once its animator has raised "Shown" as the window stands.
TEST(DamagedEvents, TheCoinShopCanBeClosedWhateverItsAnimatorLacks) {
    const std::vector<DamagedShopAnimator> damages{
        {"no events", [](json& animator) { animator["clips"]["Open"]["events"] = json::array(); },
         "Animators/Popup: Open: there is no event \"Shown\"; it is raised as the clip ends", 0},
        {"no opening clip",
         [](json& animator) {
             animator["clips"].erase("Open");
             // The starting clip goes too, so that the animator does not name one it no longer
             // has.
             animator.erase("initial");
         },
         "Animators/Popup: Open: there is no event \"Shown\", nor the clip; it is raised as the clip ends", 0},
        {"opening clip renamed, without events",
         [](json& animator) {
             // The copy has to be made before the erase. The animator then starts with a clip that
             // exists, but has none under the name that the shop's event is looked for in.
             animator["clips"]["Opening"] = animator["clips"]["Open"];
             animator["clips"]["Opening"]["events"] = json::array();
             animator["clips"].erase("Open");
             animator["initial"] = "Opening";
         },
         "Animators/Popup: Open: there is no event \"Shown\", nor the clip", 0},
        {"negative length", [](json& animator) { animator["clips"]["Open"]["length"] = -1; },
         "Animators/Popup: Open: a length of -1 s is outside 0.001 s to 60 s; it is taken as 0.001 s", 0},
        {"length far below a frame", [](json& animator) { animator["clips"]["Open"]["length"] = 1e-12; },
         "Animators/Popup: Open: a length of 1e-12 s is outside 0.001 s to 60 s; it is taken as 0.001 s", 0},
        {"event after the end", [](json& animator) { animator["clips"]["Open"]["events"][0]["time"] = 9; },
         "the event \"Shown\" at 9 s is outside the clip's 0.35 s; it is raised at 0.35 s", 0},
        {"clip of no length", [](json& animator) { animator["clips"]["Open"]["length"] = 0; },
         "the event \"Shown\" at 0.3 s is outside the clip's 0 s; it is raised at 0 s", 0},
        {"endless clip", [](json& animator) { animator["clips"]["Open"]["length"] = 1e30; },
         "Animators/Popup: Open: a length of 1e+30 s is outside 0.001 s to 60 s; it is taken as 0.35 s", 0},
    };
    for (const DamagedShopAnimator& damage : damages) {
        json animator = ShippedJson("Animators/Popup");
        damage.damage(animator);
        TestGame game;
        game.expectedErrors = damage.errors;
        game.AddResource("Animators/Popup", animator.dump());
        testing::internal::CaptureStderr();
        game.Play(SketchLevel({"R G R O", "O P Y B", "Y B G R"}));
        game.Tap("Pause");
        // The shop is reached through the pause popup, so that one needs time to open before its
        // button can be tapped.
        game.Wait(1);
        game.Tap("Shop");
        // Two seconds are well beyond the longest opening clip of these cases, 0.35 s, so "Shown"
        // must have been raised before Close is tapped.
        game.Wait(2);
        ASSERT_TRUE(game.IsShowing("ShopPopup")) << damage.change;
        game.Tap("Close");
        game.Wait(2);
        EXPECT_FALSE(game.IsShowing("ShopPopup")) << damage.change;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(damage.notice)) << damage.change;
    }
}

// A clip taken out of a rig, and a campaign level in which something waits for that clip to end.
struct DamagedRigClip {
    const char* rig;
    const char* clip;
    /// The place that waits for the clip's end.
    const char* waiter;
    int level;
};

/// A rocket launches as its last damage clip ends; a chocolate goes back to its pool as its breaking clip ends.
TEST(DamagedEvents, APlayThatWaitsForTheEndOfAClipTheRigLacksGoesOnToItsEnd) {
    const std::vector<DamagedRigClip> damages{
        {"Rocket", "from1todie", "the rocket's launch", 103},
        {"Chocolate", "dead", "the chocolate's return to its pool", 104},
    };
    for (const DamagedRigClip& damage : damages) {
        const std::string path = std::string("Rigs/") + damage.rig;
        json rig = ShippedJson(path);
        // Removing the clip goes further than emptying its events: every request for it is an
        // error, besides the notice that it ends at once.
        rig["clips"].erase(damage.clip);
        TestGame game;
        game.AddResource(path, rig.dump());
        const std::string captured = PlayLevelToItsEnd(game, damage.level, damage.waiter);
        EXPECT_THAT(captured, HasSubstr(fmt::format("Rigs/{}: {}: there is no such clip; it ends as soon as it plays",
                                                    damage.rig, damage.clip)))
            << damage.waiter;
        // The rig is asked for the clip each time it plays; nothing else goes wrong.
        const std::vector<std::string> errors = ReportedErrors(captured);
        // At least one error proves that the level really reached the missing clip; with none, the
        // loop below would pass without checking anything.
        EXPECT_FALSE(errors.empty()) << damage.waiter;
        for (const std::string& error : errors) {
            EXPECT_EQ(error, fmt::format("Rigs/{} has no clip \"{}\"", damage.rig, damage.clip)) << damage.waiter;
        }
        // How often the clip is asked for is known only after the level has been played, so the
        // expected number is set last, once each line has proved to be about this clip.
        game.expectedErrors = static_cast<int>(errors.size());
    }
}

/// A goal's bubble, with the count to reach, shows as its animal's appear clip ends.
TEST(DamagedEvents, TheGoalsShowWhenTheAnimalsLackTheirAppearClip) {
    TestGame game;
    // All six animals lose the clip, whichever of them the level's goals bring in.
    for (const char* animal : {"Chicken", "Pig", "Frog", "Mouse", "Sheep", "Dog"}) {
        json rig = ShippedJson(std::string("Rigs/Animal") + animal);
        rig["clips"].erase("appear");
        game.AddResource(std::string("Rigs/Animal") + animal, rig.dump());
    }
    testing::internal::CaptureStderr();
    game.EnterLevel(17);
    game.Wait(3);
    const std::string captured = testing::internal::GetCapturedStderr();
    const auto widgets = game.Board()->gameUi->goalUiElements;
    // Without widgets the loop below would have nothing to check and would pass.
    ASSERT_FALSE(widgets.empty());
    for (const Ref<Cordale::Game::UI::GoalUiElement> widget : widgets) {
        // Full scale means that the bubble has finished growing, although no clip ended in the
        // usual way to start it.
        EXPECT_EQ(widget->bubbleTransform->Scale(), Vec2(1)) << widget->object->name;
    }
    EXPECT_THAT(captured, HasSubstr("Rigs/AnimalChicken: appear: there is no such clip; it ends as soon as it plays"));
    const std::vector<std::string> errors = ReportedErrors(captured);
    // Each widget has one animal, which asks for its appear clip once, so the errors match the
    // widgets in number.
    EXPECT_EQ(errors.size(), widgets.size());
    for (const std::string& error : errors) EXPECT_THAT(error, testing::EndsWith("has no clip \"appear\""));
    game.expectedErrors = static_cast<int>(errors.size());
}

} // namespace
