/*
 * Feeds level files written as JSON text to the loader and checks which are refused, with what
 * message, and which are accepted. Small builders put together a text around the one thing a case
 * is about, so that the rest of the level gives no other ground for refusal. Many refusals have a
 * counterpart among the accepted levels just across the limit, and the two should be changed
 * together. The last tests play levels at the edge of the rules, to show that what the check lets
 * through can be played to an end.
 */
#include "board/model/LevelTexts.h"
#include "board/model/level/LevelCheck.h"
#include "foundation/FileUtils.h"
#include "support/TestEngine.h"
#include "support/TestGame.h"

#include <fmt/format.h>

namespace {

std::string Candy() { return TaggedRecord("CandyTile", R"("type": "RandomCandy")"); }

/// Level 900: four by four random candies of four colours, the first cell and the goal as given. `members` replace
/// its own.
std::string LevelOfGoal(const std::string& goal, const std::string& members = R"("note": 0)",
                        const std::string& firstCell = Candy()) {
    // The first cell is (0, 0), the place that messages and paths in the cases below refer to.
    std::string cells = firstCell;
    for (int cell = 1; cell < 16; ++cell) cells += ", " + Candy();
    // The members come last, after a comma, so they may not be empty. The meaningless "note" fills
    // the place when a case has nothing to add.
    return fmt::format(R"({{"id": 900, "width": 4, "height": 4, "limit": 9,
        "availableColors": ["Red", "Blue", "Green", "Yellow"], "tiles": [{}], "goals": [{}], {}}})",
                       cells, goal, members);
}

// The members replace the default amount, so a case that passes its own must name the amount again
// if it wants one.
std::string Goal(std::string_view type, std::string_view members = R"("amount": 1)") {
    return TaggedRecord(type, members);
}

std::string LayerGoal(std::string_view layer, int amount) {
    return Goal("CollectElementGoal", fmt::format(R"("elementType": "{}", "amount": {})", layer, amount));
}

std::string BlockGoal(std::string_view block, int amount) {
    return Goal("CollectSpecialBlockGoal", fmt::format(R"("specialBlockType": "{}", "amount": {})", block, amount));
}

/// A random candy under or over a layer, as in `"aboveElement": "Ice3"`.
std::string CandyWith(std::string_view layer) {
    // The layer is a whole JSON member with its key, since the key decides whether it lies above
    // or below the candy.
    return TaggedRecord("CandyTile", fmt::format(R"("type": "RandomCandy", {})", layer));
}

// Gives the goal one cell to feed on, while the other fifteen stay plain random candies.
std::string OnFirstCell(const std::string& goal, const std::string& cell) {
    return LevelOfGoal(goal, R"("note": 0)", cell);
}

/// A board of random candies, `holes` of them holes, with these colours.
std::string OpenBoard(int width, int height, std::string_view colors, int holes = 0) {
    std::string cells = Candy();
    // The holes take cells 1 onwards and the first cell stays a candy, so a board of 9 by 10 with
    // 64 holes has 26 cells in play.
    for (int cell = 1; cell < width * height; ++cell)
        cells += ", " + (cell <= holes ? TaggedRecord("HoleTile") : Candy());
    return fmt::format(R"({{"id": 900, "width": {}, "height": {}, "limit": 9, "availableColors": {}, "tiles": [{}],
        "goals": [{}]}})",
                       width, height, colors, cells, TaggedRecord("CollectCandyGoal"));
}

// With a height of 1, only lines across are possible. The width has to match the number of cells
// given. A bare {} among them reaches the JSON as it stands, as fmt does not expand its arguments,
// and makes a cell that counts as a candy.
std::string Row(int width, const std::string& cells) {
    return fmt::format(R"({{"id": 900, "width": {}, "height": 1, "limit": 9, "goals": [{}],
        "availableColors": ["Red", "Blue", "Green", "Yellow"], "tiles": [{}]}})",
                       width, TaggedRecord("CollectCandyGoal"), cells);
}

// Three colours serve up to 25 cells, four up to 63 and five the full 90. Repeated names count
// once, so six times Red is one colour, and boss items are not plain colours. Only cells that are
// not holes count towards the size.
TEST(LevelCheck, RefusesTooFewColoursForTheBoardAndABoardOnWhichNoSwapCanDoAnything) {
    const std::string three = R"(["Red", "Blue", "Green"])";
    const std::string rock = TaggedRecord("SpecialBlockTile", R"("type": "Unbreakable")");
    const std::string bomb = TaggedRecord("SpecialCandyTile", R"("type": "ColorBomb")");
    // Each pair is a level and a part of the message expected for it. In the rows at the end,
    // three candies cannot form a line by a swap that was not there before, and a rock in the
    // middle of five leaves two on either side.
    ExpectLevelsRefused({
        {OpenBoard(4, 4, R"(["Red"])"), "availableColors: 1 plain colours, but a deal without a ready line needs"},
        {OpenBoard(4, 4, R"(["Red", "Blue"])"), "availableColors: 2 plain colours"},
        {OpenBoard(4, 4, R"(["Red", "Red", "Red", "Red", "Red", "Red"])"), "availableColors: 1 plain colours"},
        {OpenBoard(4, 4, R"(["Red", "Blue", "BossItem_Fox", "BossItem_Bear"])"), "availableColors: 2 plain colours"},
        {OpenBoard(6, 5, three), "availableColors: 3 colours, but a board of 30 cells needs at least 4"},
        {OpenBoard(8, 8, R"(["Red", "Blue", "Green", "Yellow"])"),
         "4 colours, but a board of 64 cells needs at least 5"},
        {OpenBoard(9, 10, R"(["Red", "Blue", "Green", "Yellow", "Red", "Yellow"])"),
         "a board of 90 cells needs at least 5"},
        {OpenBoard(9, 10, three, 64), "a board of 26 cells needs at least 4"},
        {Row(3, "{}, {}, {}"), "tiles: no swap could ever make a line of three"},
        {Row(5, "{}, {}, " + rock + ", {}, {}"), "tiles: no swap could"},
        {Row(2, bomb + ", " + rock), "tiles: no swap could"},
        {Row(2, TaggedRecord("SpecialCandyTile", R"("type": "RedCandyWrapped")") + ", {}"), "tiles: no swap could"},
    });
}

// Each score has the one before it as its lower bound: after a score2 of 60000, a score3 of 100 is
// out of range. The first starts from 0, and the last case lies beyond the upper bound.
TEST(LevelCheck, RefusesStarScoresOutOfOrder) {
    const std::string goal = Goal("CollectCandyGoal", R"("candyType": "Red", "amount": 5)");
    ExpectLevelsRefused({
        {LevelOfGoal(goal, R"("score1": -100)"), "score1: -100 is outside 0 to 100000000"},
        {LevelOfGoal(goal, R"("score1": 50000, "score2": 60000, "score3": 100)"), "score3: 100 is outside 60000 to"},
        {LevelOfGoal(goal, R"("score1": 5000, "score2": 100, "score3": 9000)"), "score2: 100 is outside 5000 to"},
        {LevelOfGoal(goal, R"("score1": 1, "score2": 2, "score3": 2147483647)"), "score3: 2147483647 is outside"},
    });
}

TEST(LevelCheck, ReadsRefillChancesBeyondAHundredAsTheRefillDoesAndSaysSoOnce) {
    TestEngine engine;
    // Values on both sides of the range: 500 is cut to 100 and -5 raised to 0, and the level still
    // loads.
    engine.AddResource("Levels/900", LevelOfGoal(Goal("CollectCandyGoal", R"("candyType": "Red", "amount": 5)"),
                                                 R"("spawnRocketPercent": 500, "spawnCounterBoomPercent": -5)"));
    // Has to start before the first load, which is the one that prints.
    testing::internal::CaptureStderr();
    const auto level = FileUtils::LoadLevelFile(900);
    // Loads the same file again only to show that the messages are not repeated.
    FileUtils::LoadLevelFile(900);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(level->spawnRocketPercent, 100);
    EXPECT_EQ(level->spawnCounterBoomPercent, 0);
    // Compares the whole output, so a second copy or any other line fails the test.
    EXPECT_EQ(said, "Levels/900.json: spawnRocketPercent: 500 reads as 100\n"
                    "Levels/900.json: spawnCounterBoomPercent: -5 reads as 0\n");
}

// A goal may ask only for what the board or its refills can give. Layers count by cell, not by
// strength: one Biscuit3 cell gives a single Biscuit1. An Ice3 cell can give Ice, to which it
// wears down, but not Ice3. A bug with a health of 2 is still one bug.
TEST(LevelCheck, RefusesGoalsThatTheFileGivesNothingFor) {
    // A path in order, so that the colour is all that is wrong with the frog's goal.
    const std::string frogPath = R"("frogData": [{"x": 0, "y": 0}, {"x": 1, "y": 0}])";
    ExpectLevelsRefused({
        {LevelOfGoal(Goal("CollectCandyGoal", R"("candyType": "Purple", "amount": 3)")),
         "goals[0].candyType: Purple is neither among the availableColors nor on the board"},
        {LevelOfGoal(LayerGoal("Ice", 1)), "goals[0].amount: 1 Ice asked, but 0 cells of the board can give it"},
        {OnFirstCell(LayerGoal("Ice3", 1), CandyWith(R"("aboveElement": "Ice3")")), "1 Ice3 asked, but 0 cells"},
        {OnFirstCell(LayerGoal("Biscuit1", 2), CandyWith(R"("belowElement": "Biscuit3")")),
         "2 Biscuit1 asked, but 1 cells"},
        {OnFirstCell(LayerGoal("Prison3", 1), CandyWith(R"("aboveElement": "Prison2")")), "1 Prison3 asked"},
        {LevelOfGoal(BlockGoal("Bug", 2)), "goals[0]: the board has no Bug"},
        {OnFirstCell(BlockGoal("Bug", 2), TaggedRecord("SpecialBlockTile", R"("type": "Bug", "bugHealth": 2)")),
         "goals[0].amount: 2 Bug asked, but the board has 1"},
        {LevelOfGoal(BlockGoal("BeeHouse", 1)), "the board has no BeeHouse"},
        {LevelOfGoal(BlockGoal("Rocket", 1)), "the board has no Rocket"},
        {OnFirstCell(BlockGoal("Unbreakable", 1), TaggedRecord("SpecialBlockTile", R"("type": "Unbreakable")")),
         "goals[0].specialBlockType: an unbreakable block is never collected"},
        {LevelOfGoal(Goal("CollectCollectableGoal", R"("collectableType": "Cherry", "amount": 2)")),
         "goals[0]: a bring-down goal needs an exit in bringdownPositions"},
        {LevelOfGoal(Goal("CollectAllBiscuitGoal", R"("note": 0)")), "goals[0]: the board has no biscuit"},
        {LevelOfGoal(Goal("CollectAllIceGoal", R"("amount": 3)")), "goals[0]: the board has no ice"},
        {LevelOfGoal(Goal("CollectAllTeddiesGoal", R"("note": 0)")), "goals[0]: the level has no teddies"},
        {LevelOfGoal(Goal("DestroyAllChocolateGoal", R"("note": 0)")), "goals[0]: the board has no chocolate"},
        {LevelOfGoal(Goal("CollectSnailGoal", R"("note": 0)")), "goals[0]: the board has no snail"},
        {LevelOfGoal(Goal("KillBossGoal", R"("bossType": "Fox")")),
         "boss.type: None, but a goal asks to kill the boss"},
        {LevelOfGoal(Goal("KillNewBoss1Goal", R"("color": "Purple")")), "goals[0].color: Purple is neither among"},
        {LevelOfGoal(Goal("HoangTuEchGoal", R"("color": "Orange")"), frogPath),
         "goals[0].color: Orange is neither among"},
        {LevelOfGoal(R"({"$type": "KillNewBoss2Goal", "color": "Purple"})"), "goals[0].color: Purple is neither"},
        {LevelOfGoal(R"({"$type": "BossPvPGoal", "playerColor": "Red", "bossColor": "Orange"})"),
         "goals[0].bossColor: Orange is neither among"},
        {LevelOfGoal(R"({"$type": "CollectShapeGoal", "subGoals": [{"color": "All"}, {"color": "Purple"}]})"),
         "goals[0].subGoals[1].color: Purple is neither among"},
        {LevelOfGoal(Goal("CollectCandyGoal") + ", " + Goal("CollectSnailGoal", R"("note": 0)")),
         "goals[1]: the board has no snail"},
    });
}

TEST(LevelCheck, RefusesLevelsThatCanNeverBeWonOrShown) {
    const std::string hole = TaggedRecord("HoleTile");
    const std::string rock = TaggedRecord("SpecialBlockTile", R"("type": "Unbreakable")");
    const std::string cherries = Goal("CollectCollectableGoal", R"("collectableType": "Cherry", "amount": 2)");
    // The first exit lies on a plain candy and the second on the cell that the cases replace,
    // hence the index 1 in the messages.
    const std::string exit = R"("bringdownPositions": [{"x": 2, "y": 3}, {"x": 0, "y": 0}])";
    const std::string frog = Goal("HoangTuEchGoal", R"("color": "Red")");
    const std::string candies = Goal("CollectCandyGoal");
    std::string sevenGoals = candies;
    // Starts from 1 because the string already holds a goal, which makes seven in all, one more
    // than the bar can show.
    for (int goal = 1; goal < 7; ++goal) sevenGoals += ", " + candies;
    // The floor over (1, 0) and (2, 0) misses the rock at (0, 0), so it does not help. The frog's
    // path is refused because the rock lies in its middle; at an end it would be accepted. A boss
    // goal added to the seven leaves the count in the message at 7.
    ExpectLevelsRefused({
        {OpenBoard(4, 4, R"(["Red", "Blue", "Green", "Yellow", "Red"])"),
         "availableColors[4]: Red is named twice, and refills would bring it twice as often"},
        {OpenBoard(6, 6, R"(["Red", "Blue", "Green", "Blue", "Yellow"])"), "availableColors[3]: Blue is named twice"},
        {LevelOfGoal(cherries, exit, hole), "bringdownPositions[1]: (0, 0) is a hole"},
        {LevelOfGoal(cherries, exit, rock),
         "bringdownPositions[1]: (0, 0) holds an unbreakable block, and no moving floor carries it off"},
        {LevelOfGoal(cherries, exit + R"(, "floors": [[{"x": 1, "y": 0}, {"x": 2, "y": 0}]])", rock),
         "bringdownPositions[1]: (0, 0) holds an unbreakable block, and no moving floor carries it off"},
        {LevelOfGoal(frog, R"("frogData": [{"x": 1, "y": 0}, {"x": 0, "y": 0}, {"x": 0, "y": 1}])", rock),
         "frogData[1]: (0, 0) holds an unbreakable block"},
        {LevelOfGoal(sevenGoals), "goals: 7 goals with a widget, but the goal bar shows 6"},
        {LevelOfGoal(Goal("KillBossGoal", R"("bossType": "Fox")") + ", " + sevenGoals, R"("boss": {"type": "Fox"})"),
         "goals: 7 goals with a widget, but the goal bar shows 6"},
    });
}

// The other side of the refusals above. Things that arrive during play count as well: nine
// chocolates may be asked of a single one, which spreads, and three rockets of an empty board
// whose refill brings them. A colour may come from a special candy or a monkey on the board
// without being among the available ones.
TEST(LevelCheck, TakesBoardsAndGoalsThatTheFileProvidesFor) {
    const std::string rock = TaggedRecord("SpecialBlockTile", R"("type": "Unbreakable")");
    // Six goals fill the bar exactly.
    std::string sixGoals = Goal("CollectCandyGoal");
    for (int goal = 1; goal < 6; ++goal) sixGoals += ", " + Goal("CollectCandyGoal");
    const std::string cherries = Goal("CollectCollectableGoal", R"("collectableType": "Cherry", "amount": 2)");
    // Boards of 25, 63 and 90 cells stand at the limits for three, four and five colours. A boss
    // item counts as the fifth colour here, though not as a plain one. In a row of two, a bomb
    // beside a candy or two special candies together are enough for a swap.
    const std::vector<std::string> accepted{
        OnFirstCell(Goal("CollectCandyGoal", R"("candyType": "Purple", "amount": 5)"),
                    TaggedRecord("SpecialCandyTile", R"("type": "PurpleCandyWrapped")")),
        OnFirstCell(R"({"$type": "BossPvPGoal", "playerColor": "Red", "bossColor": "Orange"})",
                    TaggedRecord("CandyMonkeyTile", R"("type": "OrangeCandy")")),
        OpenBoard(9, 10, R"(["Red", "Blue", "Green"])", 65),
        OpenBoard(5, 5, R"(["Red", "Blue", "Green"])"),
        OpenBoard(9, 10, R"(["Red", "Blue", "Green", "Yellow"])", 27),
        OpenBoard(9, 10, R"(["Red", "Blue", "Green", "Yellow", "Orange"])"),
        OpenBoard(9, 10, R"(["Red", "Blue", "Green", "Yellow", "BossItem_Fox"])"),
        Row(4, "{}, {}, {}, {}"),
        Row(2, TaggedRecord("SpecialCandyTile", R"("type": "ColorBomb")") + ", {}"),
        Row(2, TaggedRecord("SpecialCandyTile", R"("type": "RedCandyWrapped")") + ", " +
                   TaggedRecord("SpecialCandyTile", R"("type": "BlueCandyVerticalStriped")")),
        OnFirstCell(Goal("CollectCandyGoal", R"("candyType": "Orange", "amount": 1)"),
                    TaggedRecord("CandyTile", R"("type": "OrangeCandy")")),
        LevelOfGoal(Goal("CollectCandyGoal", R"("candyType": "BossItem_Fox", "amount": 0)")),
        OnFirstCell(LayerGoal("Ice", 1), CandyWith(R"("aboveElement": "Ice3")")),
        OnFirstCell(LayerGoal("Biscuit1", 1), CandyWith(R"("belowElement": "Biscuit3")")),
        OnFirstCell(LayerGoal("TeddyX1", 1), R"({"aboveElement": "TeddyX2"})"),
        OnFirstCell(BlockGoal("Bug", 1), TaggedRecord("SpecialBlockTile", R"("type": "Bug", "bugHealth": 2)")),
        LevelOfGoal(BlockGoal("Rocket", 3), R"("spawnRocketPercent": 5)"),
        OnFirstCell(BlockGoal("Chocolate", 9), TaggedRecord("SpecialBlockTile", R"("type": "Chocolate")")),
        LevelOfGoal(Goal("CollectCollectableGoal", R"("amount": 2)"), R"("bringdownPositions": [{"x": 1, "y": 3}])"),
        LevelOfGoal(Goal("KillBossGoal", R"("bossType": "Fox")"), R"("boss": {"type": "Fox"})"),
        LevelOfGoal(R"({"$type": "CollectShapeGoal", "subGoals": [{"color": "All"}, {"color": "Yellow"}]})"),
        // Monkeys come by refill in their goal's colour.
        LevelOfGoal(Goal("CollectMonekeyCandyGoal", R"("candyType": "Orange", "amount": 1)")),
        // The frog and its prize stand on the ends of the path in place of what the file has there.
        LevelOfGoal(Goal("HoangTuEchGoal", R"("color": "Red")"), R"("frogData": [{"x": 0, "y": 0}, {"x": 1, "y": 0}])",
                    rock),
        LevelOfGoal(sixGoals),
        // Goals without a widget in the goal bar do not count against its six.
        LevelOfGoal(Goal("KillBossGoal", R"("bossType": "Fox")") + ", " + sixGoals, R"("boss": {"type": "Fox"})"),
        OnFirstCell(sixGoals + ", " + Goal("CollectSnailGoal", R"("note": 0)"),
                    TaggedRecord("SnailTile", R"("type": "RedCandy")")),
        // A moving floor carries the block off the exit, and brings it back in turn.
        LevelOfGoal(cherries,
                    R"("bringdownPositions": [{"x": 0, "y": 0}], "floors": [[{"x": 0, "y": 0}, {"x": 1, "y": 0}]])",
                    rock),
    };
    TestEngine engine;
    for (const std::string& text : accepted) {
        // All texts share one name, so the test relies on the new text replacing the old and on
        // the loader reading it afresh.
        engine.AddResource("Levels/900", text);
        // The text is printed on failure, as the cases have no names.
        EXPECT_NO_THROW(FileUtils::LoadLevelFile(900)) << text;
    }
}

/// The largest boards of three, four and five colours.
TEST(LevelCheck, TheLargestBoardsOfTheFewestColoursComeToRestAfterEveryMove) {
    // They have 25, 63, 63 and 90 cells. Two of them have the same count, once tall and once wide,
    // since the rule looks at cells but falls and cascades depend on the shape.
    const std::vector<std::pair<Vec2i, int>> boards{{{5, 5}, 3}, {{7, 9}, 4}, {{9, 7}, 4}, {{9, 10}, 5}};
    for (const auto& [size, colors] : boards) {
        std::string row;
        for (int x = 0; x < size.x; ++x) row += "? ";
        Level level = SketchLevel(std::vector<std::string>(size.y, row));
        // First one colour too few, which has to be refused. This proves that the board really is
        // at its limit and will fail if the limit is moved without changing the sizes here.
        level.availableColors.resize(colors - 1);
        ASSERT_NE(LevelCheck::FindFault(level), std::nullopt) << "one colour fewer is refused";
        // Takes a full list again before cutting it. Growing the shortened one with resize would
        // append a zero-valued colour, not the one cut off.
        level.availableColors = SketchLevel({"?"}).availableColors;
        level.availableColors.resize(colors);
        ASSERT_EQ(LevelCheck::FindFault(level), std::nullopt);
        // The deal and the refills differ by seed, so each board is played out twice, in a game of
        // its own.
        for (const uint64_t seed : {1, 2}) {
            TestGame game(seed);
            game.Play(level);
            // The bot settles after each of the 20 moves, and a settle that does not end is a failure.
            EXPECT_EQ(game.LetBotPlay(), Outcome::Lost) << size.x << " by " << size.y << ", seed " << seed;
        }
    }
}

TEST(LevelCheck, AMonkeyGoalOfAColourThatNoCandyHasIsWonThroughTheMonkeysThatTheRefillBrings) {
    Level level = SketchLevel(std::vector<std::string>(5, "? ? ? ? ?"));
    // Three colours are the fewest allowed and 25 cells the most they serve. Orange is left out on
    // purpose: a candy goal in such a colour would be refused, a monkey goal is not.
    level.availableColors = {CandyColor::Red, CandyColor::Blue, CandyColor::Green};
    // Enough moves for the refill to bring a monkey and for the bot to collect it.
    level.limit = 40;
    const auto monkeys = std::make_shared<CollectMonekeyCandyGoal>();
    monkeys->candyType = CandyColor::Orange;
    monkeys->amount = 1;
    // Replaces the sketch's own goals, so the level can be won only through the orange monkey.
    level.goals = {monkeys};
    TestGame game;
    game.Play(level);
    EXPECT_EQ(game.LetBotPlay(), Outcome::Won);
}

} // namespace
