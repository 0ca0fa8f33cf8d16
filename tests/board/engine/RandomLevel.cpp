/*
 * Turns a seed into a level by drafting at random until LevelCheck finds no fault. A draft starts
 * as a sketch of rows, which fixes size and tiles; colours, portals, floors, exits, teddies and
 * goals are then laid over it. The drafting steps share one level and one stream of dice, so
 * adding, dropping or reordering a single draw changes what the seeds produce from there on. The
 * steps do not check that their choices fit together, but leave that to the final check.
 */
#include "board/engine/RandomLevel.h"

#include "board/engine/BoardFixture.h"
#include "board/model/level/LevelCheck.h"
#include "platform/core/Random.h"

namespace {

/// Colours are drawn from the first few, which every level has.
constexpr int FEWEST_COLORS = 4;
/// On a larger board so few colours cascade for minutes on end, which playtest takes for a hang.
constexpr size_t MOST_CELLS_FOR_FEWEST_COLORS = 42;
/// `c` stands for a colour's letter and `n` for a number from 1 to 3.
const Sketch ODD_PIECES{"#",  "_",    "c-",   "c|",   "c@",      "*",    "cm",
                        "cn", "bugn", "choc", "rock", "rocketn", "been", "cherry"};
const Sketch LAYERS{"+Ice", "+Ice3", "+Prison1", "+Prison3", "+Biscuit1", "+Biscuit3", "+Ice2+Biscuit2", "+TeddyX2"};

class Author {
public:
    explicit Author(uint64_t seed) : dice(seed) {}

    Level Draft() {
        // Drawn first because mode 0 needs snails among the pieces. Modes 0 to 6 have a goal of
        // their own, 7 to 11 take two from AnyGoal.
        const int mode = Between(0, 11);
        // Replaces the whole level, so nothing of a refused draft carries over.
        level = SketchLevel(DrawRows(mode == 0));
        level.limit = Between(4, 14);
        const bool isLarge = level.tiles.size() > MOST_CELLS_FOR_FEWEST_COLORS;
        // A board of 6 by 7 has 42 cells and may get four colours; one of 7 by 7 has 49 and gets
        // at least five.
        level.availableColors.resize(Between(FEWEST_COLORS + (isLarge ? 1 : 0), PLAYABLE_COLOR_COUNT));
        level.useRandomColor = OneIn(2);
        level.spawnRocketPercent = OneIn(4) ? 6 : 0;
        level.spawnCounterBoomPercent = OneIn(4) ? 4 : 0;
        AddPortals();
        for (int count = OneIn(3) ? Between(1, 2) : 0; count > 0; --count) level.floors.push_back(Path<FloorData>());
        for (int x = 0; x < level.width; ++x) level.bringdownPositions.push_back({x, level.height - Between(1, 2)});
        AddTeddies();
        // Has to follow the resize of the colours, which could cut off the one that the boss goal
        // appends.
        ChooseGoals(mode);
        return level;
    }

private:
    // Range leaves out its upper end, hence the + 1.
    int Between(int least, int most) { return dice.Range(least, most + 1); }
    bool OneIn(int count) { return dice.Range(0, count) == 0; }
    const std::string& AnyOf(const Sketch& words) { return words[dice.Range(0, static_cast<int>(words.size()))]; }
    CandyColor AnyColor() { return static_cast<CandyColor>(dice.Range(0, FEWEST_COLORS)); }
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler.
    Vec2i AnyCell() { return {dice.Range(0, level.width), dice.Range(0, level.height)}; }

    // Turns "cn" into "R2" and "bugn" into "bug3", say. The size test keeps "choc" and "cherry"
    // from losing their first letter. The word must not be empty.
    std::string FillIn(std::string word) {
        if (word.size() == 2 && word.front() == 'c') word.front() = NameOf(AnyColor()).front();
        if (word.back() == 'n') word.back() = static_cast<char>('0' + Between(1, 3));
        return word;
    }

    Sketch DrawRows(bool withSnails) {
        Sketch pieces = ODD_PIECES;
        // Drops about half of the kinds, so that boards differ in character. "c-" always stays, as
        // AnyOf cannot pick from an empty list.
        std::erase_if(pieces, [this](const std::string& word) { return word != "c-" && OneIn(2); });
        // Added after the thinning, so snails cannot be dropped, and twice, to double their
        // chance.
        if (withSnails) pieces.insert(pieces.end(), 2, "cs");
        const int oddOneIn = Between(3, 10);
        const int width = Between(5, 9);
        Sketch rows(Between(5, 9));
        for (std::string& row : rows) {
            for (int x = 0; x < width; ++x) {
                const std::string piece = OneIn(oddOneIn) ? FillIn(AnyOf(pieces)) : "?";
                // Holes get no layer. With oddOneIn at 3, a third of the cells are odd pieces and
                // a fifth of the others than holes are layered.
                row += piece + (piece != "#" && OneIn(oddOneIn + 2) ? AnyOf(LAYERS) : "") + " ";
            }
        }
        return rows;
    }

    // Two to five cells, each next to the one before. Both directions are fixed at the start, so
    // the path never returns to a cell.
    template <class Step> std::vector<Step> Path() {
        std::vector<Step> path;
        Vec2i cell = AnyCell();
        const Vec2i toMiddle{cell.x < level.width / 2 ? 1 : -1, cell.y < level.height / 2 ? 1 : -1};
        for (int length = Between(2, 5); length > 0; --length) {
            path.push_back({cell.x, cell.y});
            cell += OneIn(2) ? Vec2i(toMiddle.x, 0) : Vec2i(0, toMiddle.y);
        }
        return path;
    }

    void AddPortals() {
        const int ends = OneIn(3) ? 2 * Between(1, 3) : 0;
        for (int index = 0; index < ends; ++index) {
            const Vec2i cell = AnyCell();
            // About half of the ends are moved to an edge row: the bottom one for an even index,
            // the top one for an odd.
            const int edge = index % 2 == 0 ? level.height - 1 : 0;
            level.teleports.push_back({cell.x, OneIn(2) ? edge : cell.y, index});
        }
    }

    void AddTeddies() {
        for (int index = 0; index < std::ssize(level.tiles); ++index) {
            if (level.tiles[index]->aboveElement != ElementType::TeddyX2) continue;
            // Tiles lie row by row: at a width of 7, index 16 is cell (2, 2).
            level.teddies.push_back({.startX = index % level.width,
                                     .startY = index / level.width,
                                     .teddyElementType = TeddyElementType::TeddyX2,
                                     .teddyList = {index}});
        }
    }

    void ChooseGoals(int mode) {
        const int strength = Between(3, 20);
        if (mode == 0) {
            SetGoal<CollectSnailGoal>(level);
        } else if (mode == 1) {
            SetGoal<KillBossGoal>(level).bossType = BossType::Fox;
            level.boss = {BossType::Fox, strength};
            // The goal, the boss and its colour go together; a boss goal on a level without its
            // boss is refused.
            level.availableColors.push_back(CandyColor::BossItem_Fox);
        } else if (mode == 2) {
            SetGoal<KillNewBoss1Goal>(level).health = strength;
        } else if (mode == 3) {
            SetGoal<KillNewBoss2Goal>(level).Health = strength;
        } else if (mode == 4) {
            SetGoal<BossPvPGoal>(level).bossColor = AnyColor();
        } else if (mode == 5) {
            SetGoal<HoangTuEchGoal>(level);
            level.frogData = Path<FrogData>();
        } else if (mode == 6) {
            SetGoal<CollectShapeGoal>(level).subGoals = {{}, {.type = ShapeType::Four}};
        } else {
            level.goals = {AnyGoal(), AnyGoal()};
        }
    }

    template <class GoalType> std::shared_ptr<Goal> Counted(int most) {
        const auto goal = std::make_shared<GoalType>();
        goal->amount = Between(1, most);
        return goal;
    }

    std::shared_ptr<Goal> AnyGoal() {
        // Values 8 to 11 fall to the default, so a third of the draws ask for plain candies.
        switch (Between(0, 11)) {
        case 0: return Counted<CollectMonekeyCandyGoal>(2);
        case 1: return Counted<CollectCollectableGoal>(2);
        case 2: return Counted<CollectSpecialBlockGoal>(2);
        case 3: return Counted<CollectSpecialCandy01Goal>(3);
        case 4: return std::make_shared<CollectAllBiscuitGoal>();
        case 5: return std::make_shared<CollectAllIceGoal>();
        case 6: return std::make_shared<DestroyAllChocolateGoal>();
        case 7: return std::make_shared<CollectAllTeddiesGoal>();
        default: return Counted<CollectCandyGoal>(25);
        }
    }

    RandomSource dice;
    Level level;
};

} // namespace

Level RandomLevel(uint64_t seed) {
    Author author(seed);
    Level level = author.Draft();
    while (LevelCheck::FindFault(level)) level = author.Draft();
    return level;
}
