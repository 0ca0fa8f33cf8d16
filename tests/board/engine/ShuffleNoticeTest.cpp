#include "board/engine/BoardFixture.h"
#include "board/model/pieces/Tile.h"
#include "scenes/GameScene.h"

#include <algorithm>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

const Sketch NO_SWAP_LEFT{"R G B Y P", "B Y R G O", "O P G B R", "G B O P Y"};

std::vector<std::string> StackedPopupNames(TestGame& game) {
    std::vector<std::string> names;
    for (const Ref<Object> popup : game.Board()->gameScene->currentPopups) names.push_back(popup ? popup->name : "");
    return names;
}

/// The frames from the start of a shuffle to the first on which its notice is on screen.
int FramesUntilShuffleNoticeShows() {
    TestGame game;
    game.Play(SketchLevel(NO_SWAP_LEFT));
    game.Board()->ShuffleLevel();
    int frames = 0;
    for (; !game.IsShowing("RegenLevelPopup"); ++frames) game.RunFrame();
    return frames;
}

void SwapAnyPossibleSwap(TestGame& game) {
    const std::vector<Swap> swaps = game.Board()->DetectPossibleSwaps();
    ASSERT_FALSE(swaps.empty());
    const auto cell = [](Ref<Object> piece) { return Vec2i(piece->Get<Tile>()->x, piece->Get<Tile>()->y); };
    game.Move(cell(swaps.front().tileA), cell(swaps.front().tileB));
}

struct PausePanelQuestion {
    const char* control;
    const char* popup;
    const char* answer;
};

// The pause panel stays reachable until the notice lays its shade, and its buttons open their popups a moment after
// the tap: early, under the notice; late, over it. Either way the shuffle's end takes down only its notice, and the
// popup keeps its shade, over which the pause panel cannot be reached.
TEST(ShuffleNotice, APopupTappedOpenAsTheShuffleStartsOutlivesTheNoticeWithItsShade) {
    const int noticeShows = FramesUntilShuffleNoticeShows();
    const PausePanelQuestion questions[]{{"Exit", "BackHomePopup", "Stay"}, {"Shop", "ShopPopup", "Close"}};
    for (const PausePanelQuestion& question : questions) {
        bool openedUnder = false, openedOver = false;
        for (const int framesBeforeNotice : {24, 12, 8, 6, 4, 2}) {
            SCOPED_TRACE(std::string(question.control) + " " + std::to_string(framesBeforeNotice));
            TestGame game;
            game.Play(SketchLevel(NO_SWAP_LEFT));
            GameBoard& board = *game.Board();
            const int startLimit = board.currentLimit;
            game.Tap("Pause");
            game.Wait(0.5);
            board.ShuffleLevel();
            for (int frame = 0; frame < noticeShows - framesBeforeNotice; ++frame) game.RunFrame();
            game.Tap(question.control);
            game.Wait(0.5);
            const std::vector<std::string> stacked = StackedPopupNames(game);
            ASSERT_THAT(stacked, UnorderedElementsAre("RegenLevelPopup", question.popup));
            (stacked.front() == question.popup ? openedUnder : openedOver) = true;

            game.Settle();
            EXPECT_FALSE(board.isShuffling);
            EXPECT_THAT(StackedPopupNames(game), ElementsAre(question.popup));
            EXPECT_EQ(board.gameScene->currentPanels.size(), 1U);
            for (const char* covered : {"Pause", "Replay", "Exit", "Sound", "Music"}) {
                EXPECT_THAT(game.Controls(), Not(Contains(covered)));
            }

            game.Choose(question.answer);
            game.Choose("Pause");
            EXPECT_THAT(game.Popups(), IsEmpty());
            EXPECT_THAT(board.gameScene->currentPanels, IsEmpty());
            SwapAnyPossibleSwap(game);
            EXPECT_EQ(board.currentLimit, startLimit - 1);
        }
        EXPECT_TRUE(openedUnder) << question.control;
        EXPECT_TRUE(openedOver) << question.control;
    }
}

} // namespace
