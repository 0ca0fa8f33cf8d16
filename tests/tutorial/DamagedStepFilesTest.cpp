#include "tutorial/TutorialTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::array SHIPPED_TUTORIAL_LEVELS{1,  2,  3,  4,  5,  6,  9,  10, 13, 16, 20, 21, 24,
                                             27, 33, 37, 40, 43, 47, 53, 60, 63, 73, 83, 142};

const std::string GREETING = R"({"$type": "IntroductStep", "TalkSomeThing": "Hello"})";

/// A scripted swap whose two cells are the highlighted ones.
std::string SwapStep(Vec2i a, Vec2i b, std::string_view members = "") {
    return fmt::format(R"({{"$type": "MatchStep", "tileAPos": {{"x": {}, "y": {}}}, "tileBPos": {{"x": {}, "y": {}}}, )"
                       R"("highLightingTiles": [{{"x": {}, "y": {}}}, {{"x": {}, "y": {}}}]{}}})",
                       a.x, a.y, b.x, b.y, a.x, a.y, b.x, b.y, members);
}

/// The cells of the fixture.
constexpr int BOARD_CELLS = 5 * 4;

/// Scripts the colours that drop in after the swap, all red.
std::string SpawnColours(int count) {
    std::vector<std::string> reds(count, R"("Red")");
    return fmt::format(R"(, "spawnCandyColors": [{}])", fmt::join(reds, ", "));
}

struct DamagedStep {
    std::string text;
    std::string fault;
};

/// Each of these was taken without a word, and most left the tutorial waiting for ever: for a swap that the board
/// refuses, or for a Next that is never shown.
const std::vector<DamagedStep> DAMAGED_STEPS{
    {SwapStep({4, 0}, {4, 1}), "a highlighted cell is a hole"},
    {R"({"$type": "HighlightingTilesStep", "stateButton": "Next", "highLightingTiles": [{"x": 4, "y": 0}]})",
     "a highlighted cell is a hole"},
    {SwapStep({0, 2}, {0, 3}), "the board cannot make the swap"},
    {SwapStep({3, 2}, {3, 3}), "the board cannot make the swap"},
    {R"({"$type": "ComplimentStep", "TalkSomeThing": "Well done"})", "the step waits for Next but does not show it"},
    {R"({"$type": "HighlightingMoveBoardStep", "stateButton": "Skip"})",
     "the step waits for Next but does not show it"},
    {R"({"$type": "ComplimentStep", "stateButton": 7})", "the panel has no such control"},
    {R"({"$type": "HighltightingGoalElement", "stateButton": "Skip, Next"})", "the panel has no such control"},
    {R"({"$type": "IntroductStep", "moveWay": -1})", "the panel has no such side"},
    {SwapStep({1, 0}, {1, 1}, R"(, "talkMore": true, "stateButton": "Next")"), "Next is shown before the second talk"},
    {SwapStep({1, 0}, {1, 1}, SpawnColours(BOARD_CELLS + 1)), "more colours than the board has cells"},
    {fmt::format(R"({{"$type": "HighlightingTilesStep", "stateButton": "Next", "highLightingTiles": [{}]}})",
                 fmt::join(std::vector<std::string>(BOARD_CELLS + 1, R"({"x": 0, "y": 0})"), ", ")),
     "more cells than the board has"},
};

class DamagedStepFiles : public testing::Test {
protected:
    /// The rock cannot be moved, and the corner is a hole. Only swaps with the green of the top row make a line.
    Level level = SketchLevel({"R G R B #", "B R O P Y", "O P B rock G", "Y Y P O B"});
};

TEST_F(DamagedStepFiles, DropTheTutorialNamingTheFileAndTheFaultAndTheLevelIsPlayedOut) {
    for (const auto& [text, fault] : DAMAGED_STEPS) {
        SCOPED_TRACE(text);
        TestGame game;
        game.AddResource("Tutorials/900/1", GREETING);
        game.AddResource("Tutorials/900/2", text);
        testing::internal::CaptureStderr();
        game.Play(level);
        std::optional<Outcome> outcome;
        EXPECT_NO_THROW(outcome = game.LetBotPlay());
        const std::string notices = testing::internal::GetCapturedStderr();
        EXPECT_THAT(notices, HasSubstr("Tutorials/900/2.json: " + fault));
        EXPECT_FALSE(IsTutorialRunning());
        EXPECT_TRUE(outcome.has_value());
        EXPECT_THAT(LiftedObjects(), testing::IsEmpty());
    }
}

TEST_F(DamagedStepFiles, LeaveEveryShippedTutorialAlone) {
    for (const int teaching : SHIPPED_TUTORIAL_LEVELS) {
        SCOPED_TRACE(teaching);
        TestGame game;
        testing::internal::CaptureStderr();
        game.EnterLevel(teaching);
        ASSERT_TRUE(IsTutorialRunning());
        EXPECT_NO_THROW(game.LetBotPlay());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("Tutorials/")));
    }
}

} // namespace
