/*
 * Checks how level files are read and which levels are refused. The helpers alter one sound three
 * by three level, and the text goes through FileUtils::LoadLevelFile, either to be read field by
 * field or to be refused with a fault that names the bad part. The last two tests use no text:
 * they give a sketched Level straight to LevelCheck or play it in a running game to measure the
 * board on the screen.
 */
#include "board/model/LevelTexts.h"
#include "board/model/level/GoalUtils.h"
#include "board/model/level/LevelCheck.h"
#include "foundation/FileUtils.h"
#include "platform/core/Screen.h"
#include "scenes/hud/GameUi.h"
#include "support/TestEngine.h"
#include "support/TestGame.h"

#include <fmt/format.h>

namespace {

/// Level 900: three by three, with a hole at the bottom right. `members` replace its own.
std::string LevelText(const std::string& members, const std::string& firstCell = "{}") {
    // The members come last, so a replaced key such as "goals" stands twice in the object, and the
    // tests count on the later one winning. The nine tiles are firstCell, seven plain cells and
    // the hole, which gets index 8, that is 2 * 3 + 2 for cell (2, 2).
    return fmt::format(
        R"({{"id": 900, "width": 3, "height": 3, "limit": 9, "availableColors": ["Red", 0, "Green", "Yellow"],
        "tiles": [{}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}, {}], "goals": [{}], {}}})",
        firstCell, TaggedRecord("HoleTile"), TaggedRecord("CollectCandyGoal"), members);
}

// The "note" member only fills the slot: with nothing there, the comma before the closing brace
// would make the text bad JSON.
std::string WithCell(const std::string& cell) { return LevelText(R"("note": 0)", cell); }

std::string WithGoals(const std::string& goals) { return LevelText(R"("goals": [)" + goals + "]"); }

// The frog goal comes along as the first and only goal, since frogData without it is refused for
// that reason before the path itself could be tested.
std::string WithFrogPath(const std::string& path) {
    return LevelText(fmt::format(R"("goals": [{}], "frogData": {})", TaggedRecord("HoangTuEchGoal"), path));
}

TEST(LevelFile, ReadsTaggedItemsAndKeepsDefaultsForWhatIsLeftOut) {
    TestEngine engine;
    // One goal is tagged with the bare class name and the other with its full prefix; both must be
    // found.
    engine.AddResource("Levels/900",
                       LevelText(R"("goals": [{"$type": "KillNewBoss2Goal", "color": "Red"},
                                              {"$type": "Cordale.Game.Common.CollectAllBiscuitGoal"}])",
                                 TaggedRecord("SpecialBlockTile", R"("type": "Rocket", "belowElement": "Biscuit2")")));
    const auto level = FileUtils::LoadLevelFile(900);

    const auto* rocket = level->tiles[0]->As<SpecialBlockTile>();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->type, SpecialBlockType::Rocket);
    // The text gives no RocketHealth, so this is the default of the class, as is the boss's Health
    // of 50 below.
    EXPECT_EQ(rocket->RocketHealth, 3);
    EXPECT_EQ(CollectAllBiscuitGoal::GetNumber(*level), 1);
    EXPECT_TRUE(level->tiles[8]->IsHole());
    // Names and numbers may be mixed in the text: the 0 in second place reads as Blue.
    EXPECT_THAT(level->availableColors,
                testing::ElementsAre(CandyColor::Red, CandyColor::Blue, CandyColor::Green, CandyColor::Yellow));
    EXPECT_EQ(level->GetFirstGoal<KillNewBoss2Goal>()->color, CandyColor::Red);
    EXPECT_EQ(level->GetFirstGoal<KillNewBoss2Goal>()->Health, 50);
    // The biscuit goal is a CollectGoal but stands second. GetFirstGoal looks at the head of the
    // list and finds none, while ContainGoal searches the whole list.
    EXPECT_EQ(level->GetFirstGoal<CollectGoal>(), nullptr);
    EXPECT_TRUE(level->ContainGoal<CollectGoal>());
    EXPECT_TRUE(level->isKillBossMode());
}

TEST(LevelFile, NamesTheFileAndTheFaultOfALevelThatCannotBePlayed) {
    // An ordinary goal put in front pushes the goal under test to second place, which is what the
    // "must be the first" cases need.
    const std::string candyGoal = TaggedRecord("CollectCandyGoal") + ", ";
    // Each text has one fault, paired with a part of its message; the empty part of the first pair
    // leaves only the file name to check. Width and height of -3 multiply to 9, the number of
    // cells given, so the range check has to catch them. An even teleport index is an entrance and
    // the next odd one its exit: twelve entries make six pairs, one over the limit, and an exit at
    // (0, 0) above its entrance at (0, 2) would drop a piece round for ever. A 2x2 teddy at column
    // 2 reaches column 3, off the board.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", ""},
        {LevelText(R"("$type": "Cordale.Game.Common.HoleTile")"), "\"$type\" names another class"},
        {LevelText(R"("$type": "Cordale.Game.Common.Nowhere")"),
         "$type: \"Cordale.Game.Common.Nowhere\" names no class"},
        {WithCell(TaggedRecord("NoSuchTile")), "NoSuchTile"},
        {LevelText(R"("id": 7)"), "id: 7"},
        {LevelText(R"("width": 4)"), "tiles: 9 cells"},
        {LevelText(R"("width": -3, "height": -3)"), "width: -3"},
        {LevelText(R"("width": 10)"), "width: 10 (a board of 10 by 3) is outside 1 to 9"},
        {LevelText(R"("height": 11)"), "height: 11 (a board of 3 by 11) is outside 1 to 10"},
        {LevelText(R"("limit": 0)"), "limit: 0"},
        {WithCell("null"), "tiles[0]: is null"},
        {WithCell(R"({"belowElement": "Ice"})"), "tiles[0].belowElement"},
        {WithCell(R"({"aboveElement": 40})"), "tiles[0].aboveElement"},
        {WithCell(TaggedRecord("CandyTile", R"("type": "CounterBomb_RedCandy")")), "tiles[0].type"},
        {WithCell(TaggedRecord("SnailTile", R"("type": "RandomCandy")")), "tiles[0].type"},
        {WithCell(TaggedRecord("SpecialBlockTile", R"("type": 5)")), "tiles[0].type"},
        {WithCell(TaggedRecord("CounterBombTile", R"("bombHealth": 10)")), "tiles[0].bombHealth: 10"},
        {LevelText(R"("counterBoomMin": 5)"), "counterBoomMax: 3"},
        {LevelText(R"("availableColors": ["BossItem_Fox"])"), "0 plain colours"},
        {LevelText(R"("availableColors": ["Red", -1])"), "availableColors[1]"},
        {LevelText(R"("bringdownPositions": [{"x": 3}])"), "(3, 0) is off the board"},
        {LevelText(R"("boss": {"type": 9})"), "boss.type"},
        {LevelText(R"("boss": {"$type": "Cordale.Game.Common.HoleTile"})"),
         "boss: \"Cordale.Game.Common.HoleTile\" is no"},
        {LevelText(R"("teleports": [{"$type": "TeleportData"}])"), "teleports[0]: \"TeleportData\" names no class"},
        {WithGoals(""), "goals: is empty"},
        {WithGoals("null"), "goals[0]: is null"},
        {WithGoals(TaggedRecord("CollectCollectableGoal", R"("amount": 2000000000)")), "goals[0].amount"},
        {WithGoals(R"({"$type": "CollectShapeGoal"})"), "subGoals: is empty"},
        {WithGoals(R"({"$type": "BossPvPGoal", "bossColor": "BossItem_Bear"})"), "goals[0].bossColor"},
        {WithGoals(candyGoal + R"({"$type": "BossPvPGoal"})"), "must be the first"},
        {WithGoals(candyGoal + R"({"$type": "KillNewBoss2Goal"})"), "must be the first"},
        {WithGoals(candyGoal + TaggedRecord("KillNewBoss1Goal")), "must be the first"},
        {WithGoals(candyGoal + TaggedRecord("HoangTuEchGoal")), "must be the first"},
        {WithGoals(candyGoal + R"({"$type": "CollectShapeGoal", "subGoals": [{}]})"), "must be the first"},
        {LevelText(R"("teleports": [{"x": 0, "y": 2}])"), "has no exit"},
        {LevelText(R"("teleports": [{}, {"index": 1}])"), "(-1, -1) is off the board"},
        {LevelText(R"("teleports": [{"x": 0, "y": 2, "index": 1}, {"x": 1, "y": 0}])"), "out of order"},
        {LevelText(R"("teleports": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}])"), "more than 5 pairs"},
        {LevelText(R"("teleports": [{"x": 0, "y": 2}, {"x": 0, "y": 0, "index": 1}])"), "for ever"},
        {LevelText(R"("floors": [[{}]])"), "floors[0]: too short"},
        {LevelText(R"("floors": [[{}, {"x": 1, "y": 1}]])"), "floors[0][1]: is no neighbour"},
        {LevelText(R"("floors": [[{"x": 2, "y": 1}, {"x": 2, "y": 2}]])"), "is a hole"},
        {LevelText(R"("frogData": [{}, {"x": 1}])"), "needs the frog goal"},
        {WithFrogPath("[]"), "frogData: too short"},
        {WithFrogPath(R"([{}, {"x": 1}, {}])"), "has been here before"},
        {LevelText(R"("teddies": [{"startX": 2, "teddySize": "Size2x2"}])"), "teddies[0]: (3, 1) is off the board"},
        {LevelText(R"("teddies": [{"teddyList": [0]}])"), "lacks the cover"},
        {LevelText(R"("teddies": [{"teddyList": [0, 9]}])", R"({"aboveElement": "TeddyX1"})"), "teddyList[1]: 9"},
    };
    ExpectLevelsRefused(cases);
}

TEST(LevelCheck, AcceptsPortalsThatLeadThroughOneAnotherAndAClosedFloor) {
    Level level = SketchLevel({"? ? ?", "? ? ?", "? ? ?"});
    // Each entry is x, y and index. A piece falling down column 0 comes out at (1, 0), falls to
    // the entrance at (1, 2) and comes out at (2, 0). It never gets back to column 0, so the chain
    // ends.
    level.teleports = {{0, 2, 0}, {1, 0, 1}, {1, 2, 2}, {2, 0, 3}};
    // Each step goes to a neighbour, and the last cell (0, 1) touches the first (0, 0), which
    // closes the loop.
    level.floors = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    EXPECT_EQ(LevelCheck::FindFault(level), std::nullopt);
}

TEST(LevelCheck, TakesTheLargestBoardThatTheScreenShowsWholeBetweenTheDisplayAndTheBoosterBar) {
    std::string row;
    for (int x = 0; x < LevelCheck::MAX_WIDTH; ++x) row += "? ";
    TestGame game;
    Screen::SetWindowSize({1080, 1920});
    game.Play(SketchLevel(std::vector<std::string>(LevelCheck::MAX_HEIGHT, row)));
    const GameBoard& board = *game.Board();
    constexpr float HALF_CELL = GameBoard::TILE_SIZE / 2;
    // Tile positions are centres, hence the half cell on each side. Rows count downwards while
    // world y grows upwards, so the last row gives the lower corner and row 0 the upper one.
    const Rect cells{board.GetTilePosition(0, LevelCheck::MAX_HEIGHT - 1) - HALF_CELL,
                     board.GetTilePosition(LevelCheck::MAX_WIDTH - 1, 0) + HALF_CELL};
    const Ref<Object> display = board.gameUi->object;
    const float top = display->FindChild("TopBar")->WorldRect().min.y;
    const float bottom = display->FindChild("BoosterTray/Boosters")->WorldRect().max.y;
    const float halfWidth = Screen::View().Size().x / 2;

    // The intersection equals the cells only when no part of them sticks out of the free area.
    EXPECT_EQ(Rect({-halfWidth, bottom}, {halfWidth, top}).Intersection(cells), cells) << "it is not shown whole";
    // One more column would widen a centred board by half a cell on each side, so half a cell is
    // added here and not a whole one.
    EXPECT_GT(cells.max.x + GameBoard::TILE_SIZE / 2, halfWidth) << "a column more would leave the screen";
    EXPECT_TRUE(cells.max.y + HALF_CELL > top || cells.min.y - HALF_CELL < bottom) << "a row more would be hidden";
}

} // namespace
