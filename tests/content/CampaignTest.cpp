// The shipped levels as data. That the bot gets through them, and that they match their sketches, are tests of CTest's.

#include "board/model/level/Level.h"
#include "foundation/FileUtils.h"
#include "support/TestGame.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

namespace {

constexpr int LEVEL_COUNT = 200;
constexpr int LONGEST_SIDE = 9;
// The least number of different levels in which a kind of content has to appear.
constexpr size_t SEVERAL = 3;

class Campaign : public testing::Test {
protected:
    /// Loading runs the level check, and throws on a fault.
    void SetUp() override {
        game.Start();
        // Level N ends up at index N - 1, on which the test of every tenth level relies. The
        // fixture is built anew for each test, so all the files are read again each time.
        for (int number = 1; number <= LEVEL_COUNT; ++number) levels.push_back(*FileUtils::LoadLevelFile(number));
    }

    TestGame game;
    std::vector<Level> levels;
};

/// The board with its layers and blocks, whatever candies lie on it.
std::string LayoutOf(const Level& level) {
    // The width comes first because the cells follow in one run: a plain board of 8 by 9 and one
    // of 9 by 8 have the same 72 cells. The height then follows from their number.
    std::string layout = std::to_string(level.width);
    for (const auto& cell : level.tiles) {
        const auto* block = cell->As<SpecialBlockTile>();
        // A cell that is neither a hole nor a block is written as a dot, so levels that differ
        // only in their candies get the same text.
        layout += cell->IsHole() ? "#" : block ? NameOf(block->type) : ".";
        layout += NameOf(cell->belowElement) + NameOf(cell->aboveElement);
    }
    return layout;
}

int CountBlocks(const Level& level, SpecialBlockType type) {
    return static_cast<int>(std::ranges::count_if(level.tiles, [type](const std::shared_ptr<LevelTile>& cell) {
        const auto* block = cell->As<SpecialBlockTile>();
        return block && block->type == type;
    }));
}

int CountPrisons(const Level& level) {
    return static_cast<int>(std::ranges::count_if(
        level.tiles, [](const auto& cell) { return ElementTypeExtension::IsPrison(cell->aboveElement); }));
}

TEST_F(Campaign, EveryLevelFitsTheScreenAndHasRisingStarScores) {
    // There must be no file after the last number, or the tests here would pass over a shipped
    // level.
    EXPECT_FALSE(Resources::Exists(FileUtils::LevelPath(LEVEL_COUNT + 1)));
    for (const Level& level : levels) {
        SCOPED_TRACE(level.id);
        EXPECT_LE(std::max(level.width, level.height), LONGEST_SIDE);
        EXPECT_THAT(level.limit, testing::AllOf(testing::Ge(12), testing::Le(40)));
        EXPECT_TRUE(0 < level.score1 && level.score1 < level.score2 && level.score2 < level.score3);
    }
}

TEST_F(Campaign, NoTwoLevelsShareALayout) {
    std::map<std::string, int> firstWith;
    // If the layout is already in the map, `emplace` changes nothing and returns the older entry.
    // With the same layout in levels 12 and 40, the check at level 40 compares 12 with 40 and
    // fails.
    for (const Level& level : levels) EXPECT_EQ(firstWith.emplace(LayoutOf(level), level.id).first->second, level.id);
}

TEST_F(Campaign, EveryTenthLevelIsAFight) {
    for (int number = 10; number <= LEVEL_COUNT; number += 10)
        EXPECT_TRUE(levels[number - 1].isKillBossMode()) << number;
}

TEST_F(Campaign, NoGoalAsksForMoreBugsOrPrisonsThanTheBoardHolds) {
    for (const Level& level : levels) {
        for (const auto& goal : level.goals) {
            // The cast gives null for a goal of another class, so a goal goes through at most the
            // check that fits it. An amount equal to the number on the board is allowed.
            const auto* blocks = goal->As<CollectSpecialBlockGoal>();
            if (blocks && blocks->specialBlockType == SpecialBlockType::Bug) {
                EXPECT_LE(blocks->amount, CountBlocks(level, SpecialBlockType::Bug)) << level.id;
            }
            const auto* layers = goal->As<CollectElementGoal>();
            if (layers && ElementTypeExtension::IsPrison(layers->elementType)) {
                EXPECT_LE(layers->amount, CountPrisons(level)) << level.id;
            }
        }
    }
}

TEST_F(Campaign, EveryKindOfCellLayerBlockAndGoalIsInSeveralLevels) {
    // The level ids are kept in sets, so a level with twenty cells of one kind still counts once.
    std::map<std::type_index, std::set<int>> cells, goals;
    std::map<ElementType, std::set<int>> layers;
    std::map<SpecialBlockType, std::set<int>> blocks;
    // `typeid` of a reference gives the class of the actual object, so cells and goals are told
    // apart by their derived class and not by their common base.
    const auto classOf = [](const auto& record) { return std::type_index(typeid(record)); };
    for (const Level& level : levels) {
        for (const auto& goal : level.goals) goals[classOf(*goal)].insert(level.id);
        for (const auto& cell : level.tiles) {
            cells[classOf(*cell)].insert(level.id);
            for (const ElementType layer : {cell->belowElement, cell->aboveElement}) layers[layer].insert(level.id);
            if (const auto* block = cell->As<SpecialBlockTile>()) blocks[block->type].insert(level.id);
        }
    }

    const auto inSeveralLevels = [](size_t kinds) {
        using namespace testing;
        // The number of kinds must match exactly. A kind that vanishes from the levels fails the
        // test, and so does a new one until the number below is raised.
        return AllOf(SizeIs(kinds), Each(Pair(_, SizeIs(Ge(SEVERAL)))));
    };
    EXPECT_THAT(cells, inSeveralLevels(10));
    EXPECT_THAT(goals, inSeveralLevels(18));
    EXPECT_THAT(layers, inSeveralLevels(12));
    EXPECT_THAT(blocks, inSeveralLevels(5));
}

} // namespace
