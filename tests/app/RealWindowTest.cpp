/*
 * Starts the game in a window on a virtual display and plays its first level through the pointer,
 * as a person would. Four times a second a component looks whether the map is back with level 2
 * next, clicks the first reachable button it knows, and otherwise drags one candy onto another.
 * Its quit ends the engine's run in the test body, which then checks the outcome, the score and
 * the error count.
 */
#include "app/Launch.h"
#include "board/engine/GameBoard.h"
#include "foundation/GameSetting.h"
#include "platform/core/Random.h"
#include "platform/desktop/Window.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Ui.h"
#include "playtest/SwapChooser.h"
#include "scenes/GameScene.h"
#include "scenes/map/LevelScene.h"
#include "support/VirtualDisplay.h"

namespace {

/// Plays the first level with the display's own pointer, and quits when the map is back.
class MousePlayer : public Component {
public:
    bool cameBack = false;

    Routine Play() {
        // Measured in unscaled time, as the test runs the game at three times its speed. Past the
        // limit `cameBack` is still false, so the test fails instead of waiting for ever.
        while (!cameBack && Time::UnscaledNow() < PATIENCE_SECONDS) {
            co_await UnscaledSeconds(0.25f);
            cameBack = GameSetting::NextLevel() == 2 && !Object::FindAll<LevelScene>().empty();
            if (!ClickAny({"AdClose", "Next", "PlayOn", "Play", "Level1"})) Swap();
        }
        App::Quit();
    }

private:
    static constexpr double PATIENCE_SECONDS = 300;

    static std::string MoveTo(Vec2 point) {
        return fmt::format("mousemove {} {}", OnDisplay(point).x, OnDisplay(point).y);
    }

    static bool ClickAny(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            for (const auto control : Object::FindAll<Control>()) {
                const Vec2 middle = control->object->WorldRect().Center();
                // A control with the right name may lie under another one, which would get the
                // click in its place, so it is passed over.
                if (control->object->name != name || Ui::ControlAt(middle) != control) continue;
                Xdotool(MoveTo(middle) + " click 1");
                return true;
            }
        }
        return false;
    }

    void Swap() {
        const Ref<GameBoard> board = GameBoard::Instance;
        if (!board || !board->gameScene->gameStarted || board->inputLocked || !board->IsAtRest()) return;
        // During the tutorial its own two cells take precedence over a free choice.
        const std::optional<Move> move = board->isMatchingTutorial
                                             ? Move{board->matchingTutorialPosA, board->matchingTutorialPosB}
                                             : ChooseSwap(*board, whim);
        if (!move) return;
        Xdotool(fmt::format("{} mousedown 1 {} mouseup 1", MoveTo(board->GetTilePosition(move->from.x, move->from.y)),
                            MoveTo(board->GetTilePosition(move->to.x, move->to.y))));
    }

    RandomSource whim;
};

TEST(RealWindow, TheFirstLevelIsWonWithTheMouse) {
    const VirtualDisplay display;
    const TemporaryFolder profile;
    const LaunchOptions options{.dataFolder = profile.Path(), .windowSize = {270, 480}};
    Window window("Toffee Trail", options.windowSize);
    const auto engine = LaunchGame(options, {});
    Time::SetScale(3);
    const auto player = Object::Create("Player")->Add<MousePlayer>();
    // The level and the map are different scenes; the player has to outlive the change to see the
    // map return.
    player->object->KeepAcrossScenes();
    player->Start(player->Play());

    window.Run(*engine);
    EXPECT_TRUE(player->cameBack);
    EXPECT_GT(HighScoreManager::GetScore(1), 0);
    EXPECT_EQ(Errors::Count(), 0);
}

} // namespace
