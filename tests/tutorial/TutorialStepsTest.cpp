/*
 * Feeds hand-written tutorial steps to a small sketched level and checks what the player may do at
 * each of them. A test hands its JSON to Play, which registers the steps and opens the level, and
 * then drives the shared TestGame with swaps, answers and waits. What it expects follows from the
 * sketched board, so a change to the sketch shifts coordinates and colours throughout. Most tests
 * end in ExpectOrdinaryPlay, which shows that the tutorial has let go of the board.
 */
#include "tutorial/TutorialTest.h"

#include "scenes/GameScene.h"

#include <fmt/format.h>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const std::string TALK = R"({"$type": "IntroductStep", "TalkSomeThing": "Hello"})";
const std::string PRAISE = R"({"$type": "ComplimentStep", "stateButton": "Next"})";
const std::string WAIT_FOR_REST = R"({"$type": "WaitingCollectStep"})";

/// Scripts the swap that matches the reds of the top row.
std::string TopRowSwap(std::string_view members = R"("spawnCandyColors": ["Purple", "Blue", "Purple"])") {
    // Doubled braces come out single, so the last {} is the one placeholder. The members go in
    // verbatim, so they must be whole JSON members without a trailing comma.
    return fmt::format(R"({{"$type": "MatchStep", "tileAPos": {{"x": 3, "y": 0}}, "tileBPos": {{"x": 2, "y": 0}}, )"
                       R"("highLightingTiles": [{{"x": 2, "y": 0}}, {{"x": 3, "y": 0}}, {{"x": 4, "y": 0}}], {}}})",
                       members);
}

class TutorialSteps : public testing::Test {
protected:
    // Steps are numbered from 1, as in Tutorials/900/1, and have to be registered before the level
    // opens. A second call starts from 1 again.
    void Play(const std::vector<std::string>& steps) {
        int number = 0;
        for (const std::string& step : steps) game.AddResource(fmt::format("Tutorials/900/{}", ++number), step);
        game.Play(level);
    }
    void SwapTopRow() { game.Move({3, 0}, {2, 0}); }
    // Turns Y Y P Y B into Y Y Y P B, which is a match too, so a refusal must come from the
    // tutorial and not from a useless swap.
    void SwapBottomRow() { game.Move({3, 3}, {2, 3}); }
    int MovesMade() { return level.limit - game.Board()->currentLimit; }

    TestGame game;
    // The first string is row 0 and cells are written {x, y}. Swapping {3, 0} with {2, 0} turns R
    // R G R B into R R R G B, with three reds in x 0 to 2.
    Level level = SketchLevel({"R+Biscuit2 R G R B", "B Y O P Y+Ice", "O P B R- *", "Y Y P Y B"});
};

TEST_F(TutorialSteps, OnlyTheScriptedSwapIsTakenAndItsColoursDropIn) {
    Play({TALK, TopRowSwap()});
    SwapTopRow();
    EXPECT_EQ(MovesMade(), 0) << "under the talk";
    game.Tap("Next");
    // Tried before Settle, while the talk has been answered but the scripted swap is not being
    // asked for yet.
    game.Swap({3, 3}, {2, 3});
    EXPECT_EQ(MovesMade(), 0) << "between two steps";
    game.Settle();
    SwapBottomRow();
    EXPECT_EQ(MovesMade(), 0) << "beside the scripted swap";

    SwapTopRow();
    EXPECT_EQ(MovesMade(), 1);
    // The three scripted colours fill the cleared x 0 to 2 in their order. Green has changed
    // places with a red, and the last Blue has not moved.
    EXPECT_THAT(BoardView(*game.Board()).Pieces()[0],
                testing::ElementsAre("Purple", "Blue", "Purple", "Green", "Blue"));
    ExpectOrdinaryPlay(game);
}

TEST_F(TutorialSteps, CellsAreLiftedWithTheirLayersAndPutBack) {
    Play({R"({"$type": "HighlightingTilesStep", "stateButton": "Next", "elementTag": "Layer", "isAboveElement": true,
              "highLightingTiles": [{"x": 4, "y": 1}, {"x": 3, "y": 2}, {"x": 4, "y": 2}]})"});
    // Of the three cells only {4, 1} has a layer, its ice, hence one Layer beside three Cells. {3,
    // 2} is the striped red and {4, 2} the colour bomb, whose own pictures must come up as well.
    const auto lifted = LiftedObjects();
    EXPECT_THAT(lifted, Contains(HasSubstr("Cell")).Times(3));
    EXPECT_THAT(lifted, Contains(HasSubstr("Layer")).Times(1));
    EXPECT_THAT(lifted, Contains("StripedFx"));
    EXPECT_THAT(lifted, Contains("ColorBombAbove"));
    game.Choose("Next");
    ExpectOrdinaryPlay(game);
}

TEST_F(TutorialSteps, AHeldSwapIsResolvedByNextAndBySkip) {
    for (const char* answer : {"Next", "Skip"}) {
        SCOPED_TRACE(answer);
        Play({TopRowSwap(R"("talkMore": true)")});
        SwapTopRow();
        // A score still at zero after three seconds shows that the match is held and not merely
        // slow.
        game.Wait(3);
        EXPECT_EQ(game.Board()->gameState.score, 0);
        game.Choose(answer);
        EXPECT_GT(game.Board()->gameState.score, 0);
        EXPECT_FALSE(TutorialController::Instance->isPauseMove);
        ExpectOrdinaryPlay(game);
    }
}

TEST_F(TutorialSteps, AComplimentHoldsTheCascade) {
    // The first three purples fill the cleared row and form a match of their own, and Red, Blue,
    // Red replace them. So a Purple at {0, 0} means that the cascade is held, and a Red that it
    // went on.
    Play({TopRowSwap(R"("spawnCandyColors": ["Purple", "Purple", "Purple", "Red", "Blue", "Red"])"), PRAISE});
    SwapTopRow();
    game.Wait(3);
    EXPECT_EQ(game.PieceAt(0, 0), "Purple");
    game.Choose("Next");
    EXPECT_EQ(game.PieceAt(0, 0), "Red");
}

TEST_F(TutorialSteps, ASkipBeforeTheCellsAreLiftedLeavesThemDown) {
    Play({TALK, TopRowSwap(), TALK});
    game.Tap("Next");
    game.Wait(0.3);
    // Stops at the first frame that offers Skip, and gives up after 120. The assertion below
    // confirms that the cells are still down, without which this would test an ordinary skip.
    for (int frame = 0; frame < 120 && std::ranges::count(game.Controls(), "Skip") == 0; ++frame) game.RunFrame();
    ASSERT_THAT(LiftedObjects(), IsEmpty());
    game.Choose("Skip");
    EXPECT_THAT(game.TakeEvents(), Contains("SKIP_TUTORIAL_900").Times(1));
    ExpectOrdinaryPlay(game);
}

TEST_F(TutorialSteps, ARestartRunsTheTutorialAfresh) {
    Play({TopRowSwap(R"("talkMore": true)"), PRAISE});
    // The number of prompts answered before the restart: 0 leaves the swap to be made, 1 has it
    // held by the extra talk, 2 has reached the compliment and 3 has answered that too.
    for (const int followed : {0, 1, 2, 3}) {
        SCOPED_TRACE(followed);
        for (int prompt = 0; prompt < followed; ++prompt) FollowPrompt(game);
        GameScene::Instance->RestartGame();
        game.Settle();
        ASSERT_TRUE(TutorialController::Instance->IsRunningStep<MatchStep>());
        // The sketched Green is back, so the restart has undone the scripted swap.
        EXPECT_EQ(game.PieceAt(2, 0), "Green");
    }
    game.Choose("Skip");
    ExpectOrdinaryPlay(game);
}

TEST_F(TutorialSteps, AWinEndsTheTutorial) {
    const auto goal = std::make_shared<CollectCandyGoal>();
    goal->candyType = CandyColor::Red;
    // The scripted swap clears exactly three reds, so the level is won while two steps are still
    // to come.
    goal->amount = 3;
    level.goals = {goal};
    level.limit = 2;
    Play({TopRowSwap(), WAIT_FOR_REST, TopRowSwap()});
    SwapTopRow();
    EXPECT_FALSE(IsTutorialRunning());
    EXPECT_TRUE(game.IsShowing("WinPopup"));
    EXPECT_THAT(LiftedObjects(), IsEmpty());
}

TEST_F(TutorialSteps, ABadStepIsReportedAndTheLevelPlaysWithoutItsTutorial) {
    // The board is 5 wide and 4 high, so x 5, y -1 and y 4 lie just outside. Among the other
    // swaps, {0, 0} and {2, 0} are not neighbours, and one step leaves its own cell {2, 0} out of
    // the highlighted ones.
    const std::vector<std::string> badSteps{
        R"({"$type": "IntroductStep", )",
        "null",
        R"({"TalkSomeThing": "of no kind"})",
        R"({"$type": "DanceStep"})",
        R"({"$type": "IntroductStep", "type": 7})",
        R"({"$type": "HighlightingTilesStep", "highLightingTiles": [{"x": 5, "y": 0}]})",
        R"({"$type": "HighlightingTilesStep", "highLightingTiles": [{"x": 0, "y": -1}]})",
        R"({"$type": "MatchStep", "tileAPos": {"x": 0, "y": 3}, "tileBPos": {"x": 0, "y": 4}})",
        R"({"$type": "MatchStep", "tileAPos": {"x": 0, "y": 0}, "tileBPos": {"x": 2, "y": 0}})",
        R"({"$type": "MatchStep", "tileAPos": {"x": 3, "y": 0}, "tileBPos": {"x": 2, "y": 0},
            "highLightingTiles": [{"x": 3, "y": 0}, {"x": 4, "y": 0}]})",
        R"({"$type": "HighltightingGoalElement", "index": 1})",
        R"({"$type": "ShowBossStep"})",
        R"({"$type": "PvpOneStep"})",
        R"({"$type": "FrogWaitStep"})",
    };
    for (const std::string& bad : badSteps) {
        SCOPED_TRACE(bad);
        // gtest allows one capture at a time, so each round has to end its own before the next
        // begins.
        testing::internal::CaptureStderr();
        Play({TALK, bad});
        const std::string notice = testing::internal::GetCapturedStderr();
        // The bad step comes second, after a good one, so the notice must name number 2, and the
        // good step must not run either.
        EXPECT_THAT(notice, HasSubstr("Tutorials/900/2"));
        EXPECT_THAT(notice, Contains('\n').Times(1));
        ExpectOrdinaryPlay(game);
    }
}

} // namespace
