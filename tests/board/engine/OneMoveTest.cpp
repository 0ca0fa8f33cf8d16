// What one swap does to a small board on which nothing is left to chance.

#include "board/engine/BoardFixture.h"

namespace {

// One row of MOVES. The rows are aggregate initialisers without member names, so the members must
// keep this order.
struct OneMove {
    // Becomes the tail of the test's name through PrintTo, so it has to be unique and made of
    // letters and digits.
    const char* name;
    // One string per row, top row first, with a space between cells.
    Sketch before;
    /// Counted from the sketch's first row.
    Vec2i from, to;
    // The board once everything has fallen and spread. In FourAcross the G swapped up to (2, 0)
    // slides down to (1, 1), beside the striped candy left at (2, 1).
    Sketch after;
    // Written as a sum where several things score: BugDiesWithoutAGoal takes 150 for its line of
    // three and 200 for the bug beside it.
    int score;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName below relies on
// it. Without it a case would print as a dump of its bytes, which is no valid test name.
void PrintTo(const OneMove& move, std::ostream* out) { *out << move.name; }

// A sweep takes the 100 points of a candy's first use, as does a wrapped blast.
const std::vector<OneMove> MOVES{
    // Matches
    {"Three", {"R R G R"}, {3, 0}, {2, 0}, {"_ _ _ G"}, 150},
    {"FourAcross", {"# # R #", "R R G R"}, {2, 0}, {2, 1}, {"# # _ #", "_ G R| _"}, 500},
    {"FourMadeByTheOtherPiece", {"# # R #", "R R G R"}, {2, 1}, {2, 0}, {"# # _ #", "_ G R| _"}, 500},
    {"FourDown", {"R rock", "R rock", "G R", "R rock"}, {1, 2}, {0, 2}, {"_ rock", "_ rock", "_ G", "R- rock"}, 500},
    {"Five", {"# # R # #", "R R G R R"}, {2, 0}, {2, 1}, {"# # _ # #", "_ G * _ _"}, 850},
    {"Corner", {"# R # #", "# R # #", "R G R R"}, {0, 2}, {1, 2}, {"# _ # #", "# _ # #", "G R@ _ _"}, 750},
    // Special candies
    {"StripedInAMatch", {"R- R G R B Y"}, {3, 0}, {2, 0}, {"_ _ _ _ _ _"}, 700 + 300},
    {"WrappedInAMatch", {"Y B R@ R G R"}, {5, 0}, {4, 0}, {"Y _ _ _ _ G"}, 1300 + 100 + 100},
    {"SweepSetsOffWrapped", {"R- R G R Y@ B"}, {3, 0}, {2, 0}, {"_ _ _ _ _ _"}, 700 + 100 + 50 + 100},
    {"BombSparesIceButNotPrison",
     {"* R G R+Ice B R+Prison1"},
     {0, 0},
     {1, 0},
     {"_ _ G R+Ice B _"},
     1600 + 2 * 200 + 150},
    {"TwoBombs", {"* * R G+Ice choc"}, {0, 0}, {1, 0}, {"_ _ _ choc choc"}, 8000 + 50 + 180},
    {"TwoStriped", {"G R| B| Y P"}, {1, 0}, {2, 0}, {"_ _ _ _ _"}, 8000 + 3 * 120},
    {"BombAndStriped", {"* R- R"}, {0, 0}, {1, 0}, {"_ _ _"}, 1700 + 400 + 2 * 50},
    {"BombAndWrapped", {"* R@ G B R Y P"}, {0, 0}, {1, 0}, {"_ _ G _ _ _ P"}, 1800 + 600 + 50 + 50 + 2 * 200},
    // Layers
    {"BiscuitsLoseOneStrength",
     {"R+Biscuit3 R+Biscuit1 G R+Biscuit2"},
     {3, 0},
     {2, 0},
     {"_+Biscuit2 _ _ G+Biscuit2"},
     150 + 2 * 100},
    {"IceBesideAMatchShieldsItsBiscuit",
     {"B+Ice2+Biscuit1 R R G R"},
     {4, 0},
     {3, 0},
     {"B+Ice+Biscuit1 _ _ _ G"},
     150 + 180},
    {"PrisonTakesTheHitBeforeTheBiscuit",
     {"R+Prison2+Biscuit1 R G R"},
     {3, 0},
     {2, 0},
     {"_+Prison1+Biscuit1 _ _ G"},
     150 + 150},
    {"SweepBreaksIceAndPeelsEmptyCells",
     {"R- R G R B+Ice _+Biscuit1"},
     {3, 0},
     {2, 0},
     {"_ _ _ _ B _"},
     700 + 100 + 180 + 100},
    // Blocks
    {"BugDiesWithoutAGoal", {"bug1 R R G R bug2"}, {4, 0}, {3, 0}, {"_ _ _ _ G bug"}, 150 + 200},
    {"ChocolateSpreads", {"R R G R B choc"}, {3, 0}, {2, 0}, {"_ _ _ G choc choc"}, 150},
    {"BrokenChocolateStopsTheSpread", {"choc R R G R B choc"}, {4, 0}, {3, 0}, {"_ _ _ _ G B choc"}, 150 + 200},
    {"RocketShootsWhatIsLeft", {"rocket1 R R G R B"}, {4, 0}, {3, 0}, {"_ _ _ _ _ _"}, 150 + 100 + 2 * 50},
    {"BeeHouseStingsAndStays", {"B R G R R bee2"}, {1, 0}, {2, 0}, {"_ _ _ _ _ bee"}, 150 + 2 * 50},
    {"CounterBombScoresNothing", {"R R G R rock Y B1 P G"}, {3, 0}, {2, 0}, {"_ _ _ G rock _ _ _ G"}, 150},
    {"IcedCounterBombGoesOffOnce", {"R R G R rock Y B1+Ice P"}, {3, 0}, {2, 0}, {"_ _ _ G rock _ B!+Ice _"}, 150},
    // Monkeys
    {"MonkeyClimbs", {"# # # # rock Y", "R R G R rock Bm"}, {3, 1}, {2, 1}, {"# # # # rock Bm", "_ _ _ G rock Y"}, 150},
    {"BlockedMonkeyStepsRight", {"R R G R Bm Y"}, {3, 0}, {2, 0}, {"_ _ _ G Y Bm"}, 150},
};

class OneMoveTest : public testing::TestWithParam<OneMove> {};

TEST_P(OneMoveTest, LeavesThisBoardAndScore) {
    const OneMove& move = GetParam();
    Level level = UnderLid(move.before);
    // The one swap uses up the limit, which brings the play to its end and to the popup checked
    // last.
    level.limit = 1;
    TestGame game;
    game.UseScoresAtCreation();
    game.Play(level);
    // The table counts rows without the lid, which pushes them down by one: its (3, 0) is played
    // at (3, 1).
    game.Move(move.from + Vec2i(0, 1), move.to + Vec2i(0, 1));

    // Empty cells are compared too, so a refill from above would fail the case.
    EXPECT_EQ(DrawUnderLid(*game.Board()), move.after);
    EXPECT_EQ(game.Board()->gameState.score, move.score);
    EXPECT_TRUE(game.IsShowing("NoMovesOrTimePopup"));
}

// Gives names such as Board/OneMoveTest.LeavesThisBoardAndScore/FourDown, by which one case can be
// run alone.
INSTANTIATE_TEST_SUITE_P(Board, OneMoveTest, testing::ValuesIn(MOVES), testing::PrintToStringParamName());

} // namespace
