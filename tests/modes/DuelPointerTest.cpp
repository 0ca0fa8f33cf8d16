/*
 * Checks where the duel's pointer creature stands: beside everything while it waits, and on the
 * board when it shows the opponent's swap. Display gathers the world rectangles that must stay
 * uncovered, and the first test compares them with the creature's own at several window shapes.
 * The second follows the sounds frame by frame to catch the moment of the opponent's swap.
 */
#include "modes/ModeFixture.h"
#include "modes/duel/MicroCua.h"
#include "modes/duel/PvpTargetBoard.h"
#include "platform/core/Screen.h"
#include "scenes/hud/GameUi.h"

namespace {

/// Half of what the crab's rig covers in its idle pose, claws open, as drawn at 1080 by 1920.
const Vec2 CRAB_HALF_SIZE{0.9f, 0.6f};

class DuelPointer : public ModeTest {
protected:
    DuelPointer() {
        auto& goal = SetGoal<BossPvPGoal>(level);
        goal.playerColor = CandyColor::Red;
        goal.bossColor = CandyColor::Green;
    }

    // The parts of the screen that the waiting creature must leave free. The board has to stay
    // first, since the last test takes it with front().
    std::vector<std::pair<std::string, Rect>> Display() {
        const Ref<GameBoard> board = game.Board();
        // GetTilePosition gives the middle of a cell, so half a cell is added on each side. World
        // y grows upwards while rows count downwards, which makes the last row the lower corner.
        const Vec2 halfCell(GameBoard::TILE_SIZE / 2);
        std::vector<std::pair<std::string, Rect>> parts{{"board",
                                                         {board->GetTilePosition(0, level.height - 1) - halfCell,
                                                          board->GetTilePosition(level.width - 1, 0) + halfCell}},
                                                        {"targets", PvpTargetBoard::Instance->object->WorldRect()}};
        for (const char* path : {"TopBar/Level", "TopBar/Moves", "TopBar/ScoreBox", "TopBar/ScoreBar"}) {
            parts.emplace_back(path, board->gameUi->object->FindChild(path)->WorldRect());
        }
        return parts;
    }
};

TEST_F(DuelPointer, WaitsForItsFirstSwapWhereItCoversNothing) {
    // Shapes of 9 to 16, a wide 3 to 4 and a narrow 9 to 19.5. The size is set before Play so that
    // the scene is laid out for it.
    for (const Vec2i window : {Vec2i(1080, 1920), Vec2i(768, 1024), Vec2i(1080, 2340)}) {
        Screen::SetWindowSize(window);
        game.Play(level);
        game.Wait(1);
        const Rect crab = Rect::Around(MicroCua::Instance->object->Position(), 2.0f * CRAB_HALF_SIZE);
        const Rect view = Rect::Around(Vec2(0), Screen::View().Size());
        // The part shared with the view equals the whole crab only if none of it sticks out.
        EXPECT_EQ(view.Intersection(crab), crab) << window.x << " by " << window.y;
        for (const auto& [name, part] : Display()) {
            EXPECT_FALSE(crab.Overlaps(part)) << name << " at " << window.x << " by " << window.y;
        }
    }
}

TEST_F(DuelPointer, LeavesItsPlaceToPinchTheOpponentsSwap) {
    game.Play(level);
    StartTopRowMatch();
    std::vector<std::string> heard;
    // Stops in the very frame of the laugh, since the creature has to be caught while it is
    // pinching. The 600 frames keep a laugh that never comes from hanging the test.
    for (int frame = 0; frame < 600 && std::ranges::count(heard, "PvpBoosLaugh") == 0; ++frame) {
        game.RunFrame();
        // TakeSounds empties the game's list, so the sounds are gathered here.
        std::ranges::copy(game.TakeSounds(), std::back_inserter(heard));
    }
    ASSERT_EQ(std::ranges::count(heard, "PvpBoosLaugh"), 1);
    const Rect board = Display().front().second;
    EXPECT_TRUE(board.Contains(MicroCua::Instance->object->Position()));
}

} // namespace
