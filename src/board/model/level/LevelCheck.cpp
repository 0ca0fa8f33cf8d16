/*
 * Checks a loaded level against the limits of the board and the game, and gives back the first
 * broken rule as a line of text. `FindFault` runs the groups of checks in a fixed order; a check
 * that fails throws a `Fault`, which ends the run at once and becomes the returned text. The order
 * carries meaning: the board comes first, because later checks read cells by index and follow
 * their pointers without testing again. The goals are then compared with what the cells, the
 * refill colours and the exits can supply. Nothing is kept between calls, and `ReadChances`, which
 * stands apart from the checks, is the one function that changes the level.
 */
#include "board/model/level/LevelCheck.h"

#include "board/model/level/EnumDescriptions.h"
#include "board/model/level/LevelExtension.h"
#include "foundation/Utils.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace LevelCheck {
namespace {

// A type of its own lets `FindFault` catch broken rules alone; any other exception, such as a
// failed allocation, passes through to its caller.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments are evaluated before the call, so `fault` is built even when the rule holds. A
// rule that makes a pointer or an index usable therefore needs its own `Require` before a line
// whose condition or message uses it. The views need to live only for the call, as the text is
// copied into the exception.
void Require(bool holds, std::string_view member, std::string_view fault) {
    if (!holds) throw Fault(fmt::format("{}: {}", member, fault));
}

// Both ends are allowed. A `limit` of 0 checked against 1 to 1000000 gives "limit: 0 is outside 1
// to 1000000".
void RequireBetween(int value, int min, int max, std::string_view member) {
    if (value < min || value > max) throw Fault(fmt::format("{}: {} is outside {} to {}", member, value, min, max));
}

/// A file may give an enumeration as any number.
template <class Enum> void RequireMember(Enum value, std::string_view member) {
    // The lookup returns the given default, here null, when no described enumerator has this
    // value. An enumerator that is added to the enum but not to its Boost description is thus
    // refused as well.
    if (boost::describe::enum_to_string(value, nullptr)) return;
    throw Fault(fmt::format("{}: {} stands for nothing", member, static_cast<int>(value)));
}

// Relies on the plain colours having the values from 0 up in each enum it is used with. The lower
// bound matters because a file may hold a negative number.
template <class Enum> bool IsPlainColor(Enum color) {
    return static_cast<int>(color) >= 0 && static_cast<int>(color) < PLAYABLE_COLOR_COUNT;
}

template <class Enum> void RequirePlainColor(Enum color, std::string_view member) {
    Require(IsPlainColor(color), member, "must be one of the six plain colours");
}

/// Hands each item of a list to `check`, with its name.
template <class List, class Check> void CheckEach(const List& list, std::string_view member, Check check) {
    // Names nest as lists do, for example "goals[0].subGoals[2].target". The name is a temporary
    // that ends with the call, so `check` must not keep a reference to it. An empty list passes
    // without a call.
    for (size_t i = 0; i < list.size(); ++i) check(list[i], fmt::format("{}[{}]", member, i));
}

// Tests nothing itself: the cell must be on the board, and `CheckBoard` must have shown that the
// list has the right length and no null cell.
const LevelTile& CellAt(const Level& level, Vec2i cell) { return *level.tiles[LevelExtension::GetIndex(level, cell)]; }

void RequireOnBoard(const Level& level, Vec2i cell, std::string_view member) {
    Require(LevelExtension::IsValidatePosition(level, cell), member,
            fmt::format("({}, {}) is off the board", cell.x, cell.y));
}

void RequireRealCell(const Level& level, Vec2i cell, std::string_view member) {
    // Must come before the hole test, which reads the tile at this position.
    RequireOnBoard(level, cell, member);
    Require(!CellAt(level, cell).IsHole(), member, fmt::format("({}, {}) is a hole", cell.x, cell.y));
}

bool HoldsUnbreakable(const LevelTile& cell) {
    const auto* block = cell.As<SpecialBlockTile>();
    return block && block->type == SpecialBlockType::Unbreakable;
}

/// Whether a moving floor runs through the cell and brings it, in turn, a cell without a block that never breaks: a
/// floor carries every piece on it, blocks too. The floors themselves are checked later, so this takes them as they
/// come.
bool AFloorClears(const Level& level, Vec2i cell) {
    // Both tests must succeed within the same chain. With a chain (2,9), (3,9) and an unbreakable
    // block on (2,9) alone, `holds` matches the first step and `isOpen` the second, so the exit at
    // (2,9) gets cleared. If both cells held such blocks, the floor would only swap one for the
    // other.
    const auto holds = [cell](FloorData step) { return Vec2i(step.x, step.y) == cell; };
    const auto isOpen = [&level](FloorData step) {
        const Vec2i at{step.x, step.y};
        // The position is tested first because a step may still lie off the board here and must
        // not be used as an index. A hole counts as open at this point; `CheckPath` refuses such a
        // floor later.
        return LevelExtension::IsValidatePosition(level, at) && !HoldsUnbreakable(CellAt(level, at));
    };
    return std::ranges::any_of(level.floors, [&](const std::vector<FloorData>& chain) {
        return std::ranges::any_of(chain, holds) && std::ranges::any_of(chain, isOpen);
    });
}

/// A cell that a piece can come to: on the board, no hole, and no block that never breaks.
void RequireOpenCell(const Level& level, Vec2i cell, std::string_view member) {
    RequireRealCell(level, cell, member);
    Require(!HoldsUnbreakable(CellAt(level, cell)), member,
            fmt::format("({}, {}) holds an unbreakable block", cell.x, cell.y));
}

// The cells

void CheckBlock(const SpecialBlockTile& block, const std::string& name) {
    // Each health below is checked only on the type of block it belongs to, so a leftover value on
    // another type does not spoil the level.
    RequireMember(block.type, name + ".type");
    if (block.type == SpecialBlockType::Rocket)
        RequireBetween(block.RocketHealth, 1, MAX_AMOUNT, name + ".RocketHealth");
    if (block.type == SpecialBlockType::BeeHouse) RequireBetween(block.BeeHealth, 1, MAX_AMOUNT, name + ".BeeHealth");
    if (block.type == SpecialBlockType::Bug) RequireBetween(block.bugHealth, -1, MAX_AMOUNT, name + ".bugHealth");
}

// Tries each kind of piece in turn. A cell that is none of them, such as a hole, passes without a
// check.
void CheckPiece(const LevelTile& cell, const std::string& name) {
    const std::string type = name + ".type";
    if (const auto* candy = cell.As<CandyTile>()) {
        RequireMember(candy->type, type);
        // `RequireMember` has already refused numbers outside the enum, so this comparison only
        // has to cut off the enumerators that come after `RandomCandy`.
        Require(candy->type <= CandyType::RandomCandy, type, "a counter bomb must be a CounterBombTile");
    }
    if (const auto* bomb = cell.As<CounterBombTile>()) {
        RequirePlainColor(bomb->type, type);
        RequireBetween(bomb->bombHealth, 0, MAX_BOMB_COUNT, name + ".bombHealth");
    }
    if (const auto* monkey = cell.As<CandyMonkeyTile>()) RequirePlainColor(monkey->type, type);
    if (const auto* snail = cell.As<SnailTile>()) RequirePlainColor(snail->type, type);
    if (const auto* special = cell.As<SpecialCandyTile>()) RequireMember(special->type, type);
    if (const auto* collectable = cell.As<CollectableTile>()) RequireMember(collectable->type, type);
    if (const auto* block = cell.As<SpecialBlockTile>()) CheckBlock(*block, name);
}

void CheckCell(const std::shared_ptr<LevelTile>& cell, const std::string& name) {
    // A separate statement, because the conditions below follow the pointer.
    Require(cell != nullptr, name, "is null");
    Require(cell->belowElement == ElementType::None || ElementTypeExtension::IsBiscuit(cell->belowElement),
            name + ".belowElement", "must be a biscuit or None");
    Require(cell->aboveElement == ElementType::None || Utils::IsAboveElement(cell->aboveElement),
            name + ".aboveElement", "must be ice, a prison, a teddy cover or None");
    CheckPiece(*cell, name);
}

/// A board that the screen cannot show whole would hide pieces from the player.
void CheckSize(const Level& level) {
    // The message gives both sides, so that the size can be judged as a whole: a width of 12 on 10
    // rows gives "width: 12 (a board of 12 by 10) is outside 1 to 9, ...".
    const auto side = [&](int cells, int most, std::string_view member, std::string_view room) {
        Require(cells >= 1 && cells <= most, member,
                fmt::format("{} (a board of {} by {}) is outside 1 to {}, {}", cells, level.width, level.height, most,
                            room));
    };
    side(level.width, MAX_WIDTH, "width", "the columns that the screen shows whole");
    side(level.height, MAX_HEIGHT, "height", "the rows that fit between the display and the booster bar");
}

void CheckBoard(const Level& level) {
    // Runs before the multiplication: with sides of at most 9 and 10 the product lies between 1
    // and 90 and cannot overflow.
    CheckSize(level);
    const int cells = level.width * level.height;
    Require(
        std::ssize(level.tiles) == cells, "tiles",
        fmt::format("{} cells, but a board of {} by {} has {}", level.tiles.size(), level.width, level.height, cells));
    // Also rules out null cells, which the test for holes on the next line and each later use of
    // `CellAt` depend on.
    CheckEach(level.tiles, "tiles", CheckCell);
    Require(!std::ranges::all_of(level.tiles, &LevelTile::IsHole), "tiles", "nothing but holes");
    CheckEach(level.bringdownPositions, "bringdownPositions", [&](Coor exit, const std::string& name) {
        RequireRealCell(level, {exit.x, exit.y}, name);
        // An exit may lie under an unbreakable block as long as a floor takes that block away in
        // turn, so `RequireOpenCell` would be too strict here.
        Require(!HoldsUnbreakable(CellAt(level, {exit.x, exit.y})) || AFloorClears(level, {exit.x, exit.y}), name,
                fmt::format("({}, {}) holds an unbreakable block, and no moving floor carries it off", exit.x, exit.y));
    });
}

bool Deals(const Level& level, CandyColor color) {
    return std::ranges::find(level.availableColors, color) != level.availableColors.end();
}

// Counts distinct plain colours by asking for each one in turn. A colour listed twice counts once,
// and boss items are left out.
int PlainColorCount(const Level& level) {
    int count = 0;
    for (int color = 0; color < PLAYABLE_COLOR_COUNT; ++color) count += Deals(level, static_cast<CandyColor>(color));
    return count;
}

/// Refills draw from the list as it stands, so a colour named twice comes twice as often and makes new lines faster
/// than the count of colours allows for.
void RequireEachColorOnce(const Level& level) {
    const std::vector<CandyColor>& colors = level.availableColors;
    for (auto color = colors.begin(); color != colors.end(); ++color) {
        // Searches only the entries before this one; getting `color` back means that none of them
        // is equal. For a list A, B, A the third entry finds the first, and the fault names
        // availableColors[2].
        Require(std::find(colors.begin(), color, *color) == color,
                fmt::format("availableColors[{}]", color - colors.begin()),
                fmt::format("{} is named twice, and refills would bring it twice as often", NameOf(*color)));
    }
}

/// Refills draw boss items too, and they match as a colour of their own.
int DealtColorCount(const Level& level) {
    // Works on a sorted copy, because `unique` drops only neighbouring repeats. It returns the
    // leftover tail, whose start is the end of the distinct values: sorted values 0, 0, 2, 7
    // become 0, 2, 7 and the distance is 3.
    std::vector<CandyColor> colors = level.availableColors;
    std::ranges::sort(colors);
    return static_cast<int>(std::ranges::distance(colors.begin(), std::ranges::unique(colors).begin()));
}

/// A cell on which a piece can stand and move: no hole, and no block that stays put.
bool HoldsAMovingPiece(const Level& level, Vec2i cell) {
    // Off the board is an ordinary "no", so callers may ask about neighbours beyond the edge
    // without testing them first.
    if (!LevelExtension::IsValidatePosition(level, cell)) return false;
    const LevelTile& tile = CellAt(level, cell);
    const auto* block = tile.As<SpecialBlockTile>();
    // A Rocket is the one special block that counts as a moving piece.
    return !tile.IsHole() && (!block || block->type == SpecialBlockType::Rocket);
}

int MovingPieceCells(const Level& level) {
    int cells = 0;
    for (int index = 0; index < level.width * level.height; ++index) {
        // Turns a running number into column and row: on a board 9 wide, 20 becomes column 2, row
        // 2.
        cells += HoldsAMovingPiece(level, {index % level.width, index / level.width});
    }
    return cells;
}

/// Three cells in a line, and a fourth next to one of them, from which a candy can be swapped in.
bool HasRoomForALine(const Level& level, Vec2i first, Vec2i axis) {
    // `first` is the left or upper end of the line, and `axis` is a step of one cell to the right
    // or down.
    const std::array line{first, first + axis, first + axis * 2};
    if (!std::ranges::all_of(line, [&](Vec2i cell) { return HoldsAMovingPiece(level, cell); })) return false;
    return std::ranges::any_of(line, [&](Vec2i cell) {
        return std::ranges::any_of(LevelExtension::neighboorDistances, [&](Vec2i step) {
            // The fourth cell must lie outside the line, since swapping two cells of the line
            // brings in nothing new. A board of 3 by 1 fails here: each neighbour is either part
            // of the line or off the board.
            return std::ranges::find(line, cell + step) == line.end() && HoldsAMovingPiece(level, cell + step);
        });
    });
}

bool HoldsASpecial(const Level& level, Vec2i cell) {
    return LevelExtension::IsValidatePosition(level, cell) && CellAt(level, cell).As<SpecialCandyTile>();
}

bool HoldsAColorBomb(const Level& level, Vec2i cell) {
    if (!HoldsASpecial(level, cell)) return false;
    // `HoldsASpecial` has shown that the cast succeeds, so its result can be used without a null
    // test.
    return CellAt(level, cell).As<SpecialCandyTile>()->type == SpecialCandyType::ColorBomb;
}

/// A colour bomb beside a piece, or two special candies side by side: a swap sets them off.
bool HasRoomForACombination(const Level& level, Vec2i cell) {
    if (!HoldsASpecial(level, cell)) return false;
    return std::ranges::any_of(LevelExtension::neighboorDistances, [&](Vec2i step) {
        // Only the cell itself is tried as the colour bomb. A bomb on the neighbouring side is
        // found when `HasRoomForASwap` comes to that cell.
        return HoldsASpecial(level, cell + step) ||
               (HoldsAColorBomb(level, cell) && HoldsAMovingPiece(level, cell + step));
    });
}

/// Whether any deal of the board can offer the player a swap.
bool HasRoomForASwap(const Level& level) {
    // Trying lines to the right and downwards from each cell covers every line on the board, as
    // each one has a left or upper end.
    for (int index = 0; index < level.width * level.height; ++index) {
        const Vec2i cell{index % level.width, index / level.width};
        if (HasRoomForALine(level, cell, {1, 0}) || HasRoomForALine(level, cell, {0, 1})) return true;
        if (HasRoomForACombination(level, cell)) return true;
    }
    return false;
}

void CheckRefill(const Level& level) {
    // Refuses unknown numbers first, so that the counts and messages below deal with real colours.
    CheckEach(level.availableColors, "availableColors", RequireMember<CandyColor>);
    Require(PlainColorCount(level) >= MIN_PLAIN_COLORS, "availableColors",
            fmt::format("{} plain colours, but a deal without a ready line needs at least {}", PlainColorCount(level),
                        MIN_PLAIN_COLORS));
    const int cells = MovingPieceCells(level);
    // Here boss items count too, unlike in the test before. A full board of 9 by 10 has 90 cells
    // and needs 5 colours: four plain ones and a boss item are enough, while four plain ones alone
    // are not.
    Require(DealtColorCount(level) >= FewestColors(cells), "availableColors",
            fmt::format("{} colours, but a board of {} cells needs at least {} to come to rest after a move",
                        DealtColorCount(level), cells, FewestColors(cells)));
    Require(HasRoomForASwap(level), "tiles",
            "no swap could ever make a line of three or set off a special on this board");
    // Comes after the two counts, which is why both of them must cope with repeated colours
    // themselves.
    RequireEachColorOnce(level);
    RequireBetween(level.counterBoomMin, 0, MAX_BOMB_COUNT, "counterBoomMin");
    // The lower limit is the minimum just checked, so the range is never empty: a `counterBoomMin`
    // of 4 leaves 4 to 9.
    RequireBetween(level.counterBoomMax, level.counterBoomMin, MAX_BOMB_COUNT, "counterBoomMax");
}

/// Each star asks for at least the score of the one before it, as the score bar shows them in order.
void CheckStarScores(const Level& level) {
    // Equal scores are allowed. Each score is held under the maximum before it serves as the lower
    // limit of the next.
    RequireBetween(level.score1, 0, MAX_STAR_SCORE, "score1");
    RequireBetween(level.score2, level.score1, MAX_STAR_SCORE, "score2");
    RequireBetween(level.score3, level.score2, MAX_STAR_SCORE, "score3");
}

// The goals

void CheckCountGoal(const CountGoal& goal, const std::string& name) {
    // An amount of 0 is valid; the checks of what the board provides then ask for nothing.
    RequireBetween(goal.amount, 0, MAX_AMOUNT, name + ".amount");
    const std::string collectable = name + ".collectableType";
    if (const auto* candy = goal.As<CollectCandyGoal>()) RequireMember(candy->candyType, name + ".candyType");
    if (const auto* monkey = goal.As<CollectMonekeyCandyGoal>())
        RequirePlainColor(monkey->candyType, name + ".candyType");
    if (const auto* item = goal.As<CollectCollectableGoal>()) RequireMember(item->collectableType, collectable);
    if (const auto* special = goal.As<CollectSpecialCandy01Goal>())
        RequireMember(special->collectableType, collectable);
    if (const auto* combo = goal.As<MatchSpecialCandyGoal>()) RequireMember(combo->collectableType, collectable);
    if (const auto* block = goal.As<CollectSpecialBlockGoal>()) {
        RequireMember(block->specialBlockType, name + ".specialBlockType");
    }
    if (const auto* layer = goal.As<CollectElementGoal>()) {
        RequireMember(layer->elementType, name + ".elementType");
        // `None` is a member of the enum and passes the line above, so it has to be refused
        // separately.
        Require(layer->elementType != ElementType::None, name + ".elementType", "None cannot be collected");
    }
}

// Unlike the amount of a counting goal, the target of a shape must be at least 1.
void CheckShapeGoal(const CollectShapeGoal& goal, const std::string& name) {
    Require(!goal.subGoals.empty(), name + ".subGoals", "is empty");
    CheckEach(goal.subGoals, name + ".subGoals", [](const SubShapeGoal& shape, const std::string& shapeName) {
        RequireMember(shape.type, shapeName + ".type");
        RequireMember(shape.color, shapeName + ".color");
        RequireBetween(shape.target, 1, MAX_AMOUNT, shapeName + ".target");
    });
}

// Goals of other kinds match none of these casts and pass untouched.
void CheckModeGoal(const Goal& goal, const std::string& name) {
    if (const auto* classic = goal.As<KillBossGoal>()) RequireMember(classic->bossType, name + ".bossType");
    if (const auto* frog = goal.As<HoangTuEchGoal>()) RequirePlainColor(frog->color, name + ".color");
    if (const auto* axe = goal.As<KillNewBoss1Goal>()) {
        RequirePlainColor(axe->color, name + ".color");
        RequireBetween(axe->health, 1, MAX_AMOUNT, name + ".health");
    }
    if (const auto* parrot = goal.As<KillNewBoss2Goal>()) {
        RequirePlainColor(parrot->color, name + ".color");
        RequireBetween(parrot->Health, 1, MAX_AMOUNT, name + ".Health");
    }
    if (const auto* duel = goal.As<BossPvPGoal>()) {
        RequirePlainColor(duel->playerColor, name + ".playerColor");
        RequirePlainColor(duel->bossColor, name + ".bossColor");
        RequireBetween(duel->playerTarget, 1, MAX_AMOUNT, name + ".playerTarget");
        RequireBetween(duel->bossTarget, 1, MAX_AMOUNT, name + ".bossTarget");
    }
}

// What the file provides for its goals

int CellsWhere(const Level& level, const std::function<bool(const LevelTile&)>& test) {
    // Follows each cell pointer without a test, so `CheckBoard` must have passed.
    return static_cast<int>(std::ranges::count_if(level.tiles, [&](const auto& cell) { return test(*cell); }));
}

/// The colour of the piece that the file places on a cell, or none.
std::optional<int> ColorPlaced(const LevelTile& cell) {
    // Colours of different enums are compared as plain numbers, so a colour must have the same
    // value in each of these enums.
    if (const auto* candy = cell.As<CandyTile>()) return static_cast<int>(candy->type);
    if (const auto* monkey = cell.As<CandyMonkeyTile>()) return static_cast<int>(monkey->type);
    if (const auto* snail = cell.As<SnailTile>()) return static_cast<int>(snail->type);
    if (const auto* bomb = cell.As<CounterBombTile>()) return static_cast<int>(bomb->type);
    const auto* special = cell.As<SpecialCandyTile>();
    // The values of special candies run through the six colours again and again, so the remainder
    // gives the colour: 8 % 6 is 2. A colour bomb has no colour and must be left out before the
    // division.
    if (special && special->type != SpecialCandyType::ColorBomb) {
        return static_cast<int>(special->type) % PLAYABLE_COLOR_COUNT;
    }
    return std::nullopt;
}

/// A colour that is neither dealt nor placed comes to the board only among a tutorial's few refills.
bool Provides(const Level& level, CandyColor color) {
    // A cell without a colour gives an empty optional, which equals no number and so is not
    // counted.
    return Deals(level, color) ||
           CellsWhere(level, [&](const LevelTile& cell) { return ColorPlaced(cell) == static_cast<int>(color); }) > 0;
}

int BlocksOnBoard(const Level& level, SpecialBlockType type) {
    return CellsWhere(level, [&](const LevelTile& cell) {
        const auto* block = cell.As<SpecialBlockTile>();
        return block && block->type == type;
    });
}

/// A layer counts under its own name each time it wears down, and under every weaker one of its kind on the way;
/// ice counts once, as `Ice`, when it breaks.
bool WearsThrough(ElementType layer, ElementType counted) {
    using namespace ElementTypeExtension;
    // Ice leaves the general rule: any ice on the cell serves a goal for `Ice`, and a goal for
    // another ice element finds no cell at all.
    if (IsIce(counted)) return IsIce(layer) && counted == ElementType::Ice;
    // The numbers only tell the kinds apart. 0 means no kind, and the test against it below keeps
    // two such elements, for example `None` and `None`, from matching. If one kind had the values
    // 4 and 5, a layer of 4 would serve a goal for 5, but a layer of 5 would not serve one for 4.
    const auto family = [](ElementType type) {
        return IsBiscuit(type) ? 1 : IsPrison(type) ? 2 : IsTeddy(type) ? 3 : 0;
    };
    // Within a kind the stronger layers come first.
    return family(layer) != 0 && family(layer) == family(counted) && layer <= counted;
}

void RequireProvided(const Level& level, CandyColor color, std::string_view member) {
    Require(Provides(level, color), member,
            fmt::format("{} is neither among the availableColors nor on the board", NameOf(color)));
}

// Asks for at least one, not for `amount` of them: a goal of 10 passes with a single block on the
// board. An amount of 0 or less asks for nothing.
void RequireOnTheBoard(int count, int amount, std::string_view member, std::string_view what) {
    Require(amount <= 0 || count > 0, member, fmt::format("the board has no {}", what));
}

/// A monkey goal needs no colour of the file: the refill brings its monkeys, in its colour.
void CheckCandyGoalCanBeMet(const Level& level, const CountGoal& goal, const std::string& name) {
    const auto* candy = goal.As<CollectCandyGoal>();
    if (candy && goal.amount > 0) RequireProvided(level, candy->candyType, name + ".candyType");
}

void CheckThingGoalsCanBeMet(const Level& level, const CountGoal& goal, const std::string& name) {
    if (const auto* layer = goal.As<CollectElementGoal>()) {
        const ElementType counted = layer->elementType;
        // Counts cells, not layers, so a cell adds at most one. A goal of 12 on a board with 10
        // fitting cells is refused.
        const int cells = CellsWhere(level, [&](const LevelTile& cell) {
            return WearsThrough(cell.aboveElement, counted) || WearsThrough(cell.belowElement, counted);
        });
        Require(goal.amount <= cells, name + ".amount",
                fmt::format("{} {} asked, but {} cells of the board can give it", goal.amount, NameOf(counted), cells));
    }
    if (const auto* block = goal.As<CollectSpecialBlockGoal>()) {
        const SpecialBlockType type = block->specialBlockType;
        Require(goal.amount <= 0 || type != SpecialBlockType::Unbreakable, name + ".specialBlockType",
                "an unbreakable block is never collected");
        // Rockets that the refill drops need no place in the file. The answer is the same before
        // and after `ReadChances`, since moving a chance into 0 to 100 does not change whether it
        // is above 0.
        const bool dropped = type == SpecialBlockType::Rocket && level.spawnRocketPercent > 0;
        if (!dropped) RequireOnTheBoard(BlocksOnBoard(level, type), goal.amount, name, NameOf(type));
        // Bugs come from the file alone, and each counts once, when it dies.
        const int bugs = BlocksOnBoard(level, SpecialBlockType::Bug);
        // Stricter than the line above, which is content with one bug: 5 asked with 3 on the board
        // is refused here.
        Require(type != SpecialBlockType::Bug || goal.amount <= bugs, name + ".amount",
                fmt::format("{} Bug asked, but the board has {}", goal.amount, bugs));
    }
    if (goal.As<CollectCollectableGoal>()) {
        // Looks only for a way out; it does not compare the amount with the collectables placed on
        // the board.
        Require(goal.amount <= 0 || !level.bringdownPositions.empty(), name,
                "a bring-down goal needs an exit in bringdownPositions");
    }
}

// These goals have no amount, so they pass 1 to `RequireOnTheBoard`; with 0 its test would let an
// empty board through.
void CheckClearGoalCanBeMet(const Level& level, const ClearAllGoal& goal, const std::string& name) {
    using namespace ElementTypeExtension;
    if (goal.As<CollectAllBiscuitGoal>()) {
        RequireOnTheBoard(CellsWhere(level, [](const LevelTile& cell) { return IsBiscuit(cell.belowElement); }), 1,
                          name, "biscuit");
    }
    if (goal.As<CollectAllIceGoal>()) {
        RequireOnTheBoard(CellsWhere(level, [](const LevelTile& cell) { return IsIce(cell.aboveElement); }), 1, name,
                          "ice");
    }
    if (goal.As<CollectAllTeddiesGoal>()) Require(!level.teddies.empty(), name, "the level has no teddies");
    if (goal.As<DestroyAllChocolateGoal>()) {
        RequireOnTheBoard(BlocksOnBoard(level, SpecialBlockType::Chocolate), 1, name, "chocolate");
    }
    if (goal.As<CollectSnailGoal>()) {
        RequireOnTheBoard(static_cast<int>(LevelExtension::GetTiles<SnailTile>(level).size()), 1, name, "snail");
    }
}

// Matches by name, so the two enums need not use the same numbers. `ShapeColor::All` must be kept
// out by the caller, because a colour without a namesake comes back as Blue.
CandyColor CandyColorOf(ShapeColor color) {
    for (int candy = 0; candy < PLAYABLE_COLOR_COUNT; ++candy) {
        if (NameOf(static_cast<CandyColor>(candy)) == NameOf(color)) return static_cast<CandyColor>(candy);
    }
    return CandyColor::Blue;
}

void CheckModeGoalCanBeMet(const Level& level, const Goal& goal, const std::string& name) {
    if (goal.As<KillBossGoal>()) {
        Require(level.boss.type != BossType::None, "boss.type", "None, but a goal asks to kill the boss");
    }
    if (const auto* axe = goal.As<KillNewBoss1Goal>()) RequireProvided(level, axe->color, name + ".color");
    if (const auto* frog = goal.As<HoangTuEchGoal>()) RequireProvided(level, frog->color, name + ".color");
    if (const auto* parrot = goal.As<KillNewBoss2Goal>()) RequireProvided(level, parrot->color, name + ".color");
    if (const auto* duel = goal.As<BossPvPGoal>()) {
        RequireProvided(level, duel->playerColor, name + ".playerColor");
        RequireProvided(level, duel->bossColor, name + ".bossColor");
    }
    if (const auto* shapes = goal.As<CollectShapeGoal>()) {
        CheckEach(shapes->subGoals, name + ".subGoals", [&](const SubShapeGoal& shape, const std::string& shapeName) {
            // `All` accepts any colour, so there is no single one to look for.
            if (shape.color != ShapeColor::All) RequireProvided(level, CandyColorOf(shape.color), shapeName + ".color");
        });
    }
}

/// Whether a level can be won is its author's business, but a goal that asks for what the file never provides is
/// a fault of the file.
void CheckGoalCanBeMet(const Level& level, const Goal& goal, const std::string& name) {
    // A goal can answer to a general type and to a special one, so the general cast only picks the
    // group of checks, and the specific casts happen inside them.
    if (const auto* count = goal.As<CountGoal>()) {
        CheckCandyGoalCanBeMet(level, *count, name);
        CheckThingGoalsCanBeMet(level, *count, name);
    }
    if (const auto* clear = goal.As<ClearAllGoal>()) CheckClearGoalCanBeMet(level, *clear, name);
    CheckModeGoalCanBeMet(level, goal, name);
}

/// The modes, and the shape panel, look at the first goal alone.
bool MustComeFirst(const Goal& goal) {
    return goal.As<KillNewBoss1Goal>() || goal.As<KillNewBoss2Goal>() || goal.As<BossPvPGoal>() ||
           goal.As<HoangTuEchGoal>() || goal.As<CollectShapeGoal>();
}

void CheckGoals(const Level& level) {
    Require(!level.goals.empty(), "goals", "is empty");
    // The null test belongs in the lambda, because this count runs before the loop below has
    // refused null goals.
    const auto widgets =
        std::ranges::count_if(level.goals, [](const auto& goal) { return goal && HasGoalWidget(*goal); });
    Require(widgets <= MAX_GOAL_WIDGETS, "goals",
            fmt::format("{} goals with a widget, but the goal bar shows {}", widgets, MAX_GOAL_WIDGETS));
    CheckEach(level.goals, "goals", [&](const std::shared_ptr<Goal>& goal, const std::string& name) {
        // Must stay a statement of its own before the next one, which follows the pointer.
        Require(goal != nullptr, name, "is null");
        Require(goal == level.goals.front() || !MustComeFirst(*goal), name,
                "an axe-boss, parrot, duel, frog or shape goal must be the first goal");
        if (const auto* collect = goal->As<CollectGoal>())
            RequireMember(collect->cuteAnimalType, name + ".cuteAnimalType");
        if (const auto* count = goal->As<CountGoal>()) CheckCountGoal(*count, name);
        if (const auto* shapes = goal->As<CollectShapeGoal>()) CheckShapeGoal(*shapes, name);
        CheckModeGoal(*goal, name);
        // Comes last for each goal: it compares colours, types and amounts that the lines above
        // have shown to be valid.
        CheckGoalCanBeMet(level, *goal, name);
    });
    // Needed even though a boss goal has looked at this type already: that test refuses only
    // `None`, and a stray number would get past it. It also covers levels without such a goal.
    RequireMember(level.boss.type, "boss.type");
    RequireBetween(level.boss.MaxHealth, 0, MAX_AMOUNT, "boss.MaxHealth");
}

// Teddies, portals and paths

void CheckTeddy(const Level& level, const TeddyLevelStore& teddy, const std::string& name) {
    // The size must be a known one before it is turned into cells further down.
    RequireMember(teddy.teddySize, name + ".teddySize");
    RequireMember(teddy.teddyElementType, name + ".teddyElementType");
    const Vec2i first{teddy.startX, teddy.startY};
    RequireOnBoard(level, first, name);
    // The last cell is part of the teddy, hence the -1: a start of (2, 3) and a size of 2 by 3 end
    // at (3, 5). With both corners on the board, the whole rectangle is on it.
    const Vec2i last = first + Utils::GetTeddySize(teddy.teddySize) - 1;
    RequireOnBoard(level, last, name);

    const auto cover =
        teddy.teddyElementType == TeddyElementType::TeddyX1 ? ElementType::TeddyX1 : ElementType::TeddyX2;
    Require(CellAt(level, last).aboveElement == cover, name, "its lower right cell lacks the cover " + NameOf(cover));
    Require(!teddy.teddyList.empty(), name + ".teddyList", "is empty");
    CheckEach(teddy.teddyList, name + ".teddyList", [&](int index, const std::string& cellName) {
        // The list holds indexes into `tiles`, so the range must be proven before the next line
        // reads the cell.
        RequireBetween(index, 0, level.width * level.height - 1, cellName);
        const LevelTile& cell = *level.tiles[index];
        Require(!cell.IsHole() && ElementTypeExtension::IsTeddy(cell.aboveElement), cellName, "has no teddy cover");
    });
}

/// The entrance that a piece reaches by falling from a portal's exit, or null.
const TeleportData* NextEntrance(const Level& level, const TeleportData& exit) {
    // Rows grow downwards, so the search starts one row below the exit. From an exit in the bottom
    // row the loop does not run, and the answer is null.
    for (Vec2i cell{exit.x, exit.y + 1}; cell.y < level.height; ++cell.y) {
        if (HoldsUnbreakable(CellAt(level, cell))) return nullptr;
        // The first portal end on the way decides. Even indexes are entrances and odd ones exits,
        // so meeting an exit ends the search with null.
        if (const TeleportData* end = level.GetTeleport(LevelExtension::GetIndex(level, cell))) {
            return end->index % 2 == 0 ? end : nullptr;
        }
    }
    return nullptr;
}

bool LeadsIntoLoop(const Level& level, const TeleportData* entrance) {
    // Each pass goes through one portal. Without a loop no entrance comes twice, so a chain
    // through at most 5 pairs ends within 5 passes; the loop allows 6. An entrance that is still
    // left then must have been met before, and as each portal leads to one fixed place, the fall
    // repeats.
    for (int passed = 0; entrance && passed <= MAX_PORTAL_PAIRS; ++passed) {
        // The exit stands right after its entrance in the list. This needs an even number of ends,
        // each with its place as its index.
        entrance = NextEntrance(level, level.teleports[entrance->index + 1]);
    }
    return entrance != nullptr;
}

void CheckPortals(const Level& level) {
    const std::vector<TeleportData>& ends = level.teleports;
    Require(ends.size() % 2 == 0, "teleports", "the last entrance has no exit");
    Require(std::ssize(ends) / 2 <= MAX_PORTAL_PAIRS, "teleports", fmt::format("more than {} pairs", MAX_PORTAL_PAIRS));
    CheckEach(ends, "teleports", [&](const TeleportData& end, const std::string& name) {
        // `end` refers to the element in the list itself, so the difference of the addresses is
        // its place.
        Require(end.index == &end - ends.data(), name, "out of order: its index must be its place in the list");
        RequireRealCell(level, {end.x, end.y}, name);
        // The lookup by cell gives one end. If two ends share a cell, it cannot be both of them,
        // and the other one fails.
        Require(level.GetTeleport(LevelExtension::GetIndex(level, {end.x, end.y})) == &end, name,
                "shares its cell with another portal");
    });
    // A second pass, because following one portal reads others further on in the list, and all of
    // them must have passed the first checks.
    CheckEach(ends, "teleports", [&](const TeleportData& end, const std::string& name) {
        Require(end.index % 2 == 1 || !LeadsIntoLoop(level, &end), name, "pieces would fall through it for ever");
    });
}

/// A way from cell to neighbouring cell, on which no cell comes twice. Returns its cells.
template <class Step>
std::vector<Vec2i> CheckPath(const Level& level, const std::vector<Step>& path, std::string_view member) {
    Require(path.size() >= 2, member, "too short: it needs two cells");
    std::vector<Vec2i> cells;
    CheckEach(path, member, [&](Step step, const std::string& name) {
        const Vec2i cell{step.x, step.y};
        RequireRealCell(level, cell, name);
        // The distances in columns and rows must add up to 1: (2, 3) to (3, 3) is fine, a diagonal
        // step gives 2 and standing still gives 0. The first cell has nothing before it and skips
        // the test.
        Require(cells.empty() || std::abs(cell.x - cells.back().x) + std::abs(cell.y - cells.back().y) == 1, name,
                "is no neighbour of the cell before it");
        Require(!LevelExtension::ContainValue(cells, cell), name, "the path has been here before");
        cells.push_back(cell);
    });
    return cells;
}

void CheckPaths(const Level& level) {
    const bool hasFrog = level.ContainGoal<HoangTuEchGoal>();
    Require(hasFrog || level.frogData.empty(), "frogData", "a frog path needs the frog goal");
    // With the frog goal a path is required, as `CheckPath` refuses an empty one. Without it the
    // path stays empty, and the tests below find nothing to object to.
    const std::vector<Vec2i> frogPath = hasFrog ? CheckPath(level, level.frogData, "frogData") : std::vector<Vec2i>();
    // The frog and its prize take the place of whatever the file has on the ends; on the way, a block that never
    // breaks would hold the frog up for ever.
    for (size_t step = 1; step + 1 < frogPath.size(); ++step) {
        RequireOpenCell(level, frogPath[step], fmt::format("frogData[{}]", step));
    }
    CheckEach(level.floors, "floors", [&](const std::vector<FloorData>& chain, const std::string& name) {
        for (const Vec2i cell : CheckPath(level, chain, name)) {
            Require(!LevelExtension::ContainValue(frogPath, cell), name, "would carry the frog off its path");
        }
    });
}

} // namespace

// The limits belong to the lower count: 25 cells need 3 colours, 26 to 63 need 4, and 64 or more
// need 5.
int FewestColors(int cells) {
    if (cells <= MOST_CELLS_OF_THREE_COLORS) return MIN_PLAIN_COLORS;
    return cells <= MOST_CELLS_OF_FOUR_COLORS ? 4 : 5;
}

std::vector<std::string> ReadChances(Level& level) {
    std::vector<std::string> moved;
    const auto read = [&](int& chance, std::string_view member) {
        const int within = std::clamp(chance, 0, 100);
        // Writes the line before `chance` is overwritten, since it shows the old value: -5 gives
        // "spawnRocketPercent: -5 reads as 0". A chance already in range adds no line.
        if (within != chance) moved.push_back(fmt::format("{}: {} reads as {}", member, chance, within));
        chance = within;
    };
    read(level.spawnRocketPercent, "spawnRocketPercent");
    read(level.spawnCounterBoomPercent, "spawnCounterBoomPercent");
    return moved;
}

std::optional<std::string> FindFault(const Level& level) {
    try {
        // Must stay first: the checks below count on a board of valid size, with a full list of
        // cells and no null among them.
        CheckBoard(level);
        RequireBetween(level.limit, 1, MAX_AMOUNT, "limit");
        CheckStarScores(level);
        CheckRefill(level);
        CheckGoals(level);
        CheckEach(level.teddies, "teddies",
                  [&](const TeddyLevelStore& teddy, const std::string& name) { CheckTeddy(level, teddy, name); });
        CheckPortals(level);
        CheckPaths(level);
    } catch (const Fault& fault) {
        // The text is copied into the returned string before the exception is destroyed.
        return fault.what();
    }
    // An empty result means that no check found a fault.
    return {};
}

} // namespace LevelCheck
