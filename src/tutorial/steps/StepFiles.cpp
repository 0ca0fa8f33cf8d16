/*
 * Reads a level's tutorial steps from JSON and refuses a set that does not fit the level. Load
 * takes the files in the order Paths lists them, reads one step from each and passes it to
 * FindStepMisfit, which checks for null, then the fields shared by the kinds, then the kind's own
 * FindMisfit. A Misfit is empty when the check passes and otherwise holds the reason. The first
 * reason found becomes an exception, so the caller gets the full list of steps or none.
 */
#include "tutorial/steps/StepFiles.h"

#include "board/model/level/EnumDescriptions.h"
#include "board/model/level/Level.h"
#include "foundation/FileUtils.h"
#include "platform/json/JsonMapper.h"

#include <fmt/format.h>

// Boost.Describe exposes just what is listed, under the names used in the code: enumerators here,
// and for the structs below their bases and then their own fields. A field left out stays
// invisible to reflection, and one that is renamed is described under its new name.
BOOST_DESCRIBE_ENUM(IntroductType, Normal, Frog, Teleport, MovingFloor)
BOOST_DESCRIBE_ENUM(TutorialDialog::MoveWay, Top, Bottom)
BOOST_DESCRIBE_ENUM(TutorialDialog::StateButton, None, Skip, Next)

BOOST_DESCRIBE_STRUCT(CellPosition, (), (x, y))
BOOST_DESCRIBE_STRUCT(ITutorialStep, (), (inputLocked, TalkSomeThing, moveWay, stateButton))
BOOST_DESCRIBE_STRUCT(IntroductStep, (ITutorialStep), (type))
BOOST_DESCRIBE_STRUCT(CollectShapeHighlightStep, (IntroductStep), ())
BOOST_DESCRIBE_STRUCT(FrogWaitStep, (IntroductStep), ())
BOOST_DESCRIBE_STRUCT(PvpOneStep, (IntroductStep), ())
BOOST_DESCRIBE_STRUCT(PvpThreeStep, (IntroductStep), ())
BOOST_DESCRIBE_STRUCT(CellsStep, (ITutorialStep), (highLightingTiles, elementTag, isAboveElement, highLihgitingTeddy))
BOOST_DESCRIBE_STRUCT(HighlightingTilesStep, (CellsStep), ())
BOOST_DESCRIBE_STRUCT(MatchStep, (CellsStep), (tileAPos, tileBPos, isCombo, spawnCandyColors, talkMore, scecondTalk))
BOOST_DESCRIBE_STRUCT(PvpTwoStep, (MatchStep), ())
BOOST_DESCRIBE_STRUCT(ComplimentStep, (ITutorialStep), ())
BOOST_DESCRIBE_STRUCT(HighlightingMoveBoardStep, (ITutorialStep), ())
BOOST_DESCRIBE_STRUCT(HighlightingTeddyGoalStep, (ITutorialStep), ())
BOOST_DESCRIBE_STRUCT(HighltightingGoalElement, (ITutorialStep), (delayShowHand, index))
BOOST_DESCRIBE_STRUCT(ShowBossStep, (ITutorialStep), ())
BOOST_DESCRIBE_STRUCT(WaitingCollectStep, (ITutorialStep), ())
BOOST_DESCRIBE_STRUCT(WaitingFruitsMoveCompleteStep, (ITutorialStep), ())

namespace {

using Misfit = std::optional<std::string>;

// The base comes first, then the kinds that can stand in for it. CellsStep is not among them,
// being just the shared part of HighlightingTilesStep and MatchStep.
const Json::Subtypes<ITutorialStep, IntroductStep, CollectShapeHighlightStep, FrogWaitStep, PvpOneStep, PvpThreeStep,
                     HighlightingTilesStep, MatchStep, PvpTwoStep, ComplimentStep, HighlightingMoveBoardStep,
                     HighlightingTeddyGoalStep, HighltightingGoalElement, ShowBossStep, WaitingCollectStep,
                     WaitingFruitsMoveCompleteStep>
    stepKinds;

Misfit Unless(bool fits, const char* fault) { return fits ? Misfit() : fault; }

bool AreOnBoard(const std::vector<CellPosition>& cells, const Level& level) {
    const Rect board{{0, 0}, {level.width - 1, level.height - 1}};
    // Flooring, unlike truncation, sends -0.5 to -1, so a cell just left of the board is refused
    // rather than taken for column 0. An empty list passes.
    return std::ranges::all_of(cells,
                               [&](CellPosition cell) { return board.Contains(glm::floor(Vec2(cell.x, cell.y))); });
}

bool IsListed(CellPosition cell, const std::vector<CellPosition>& cells) {
    return std::ranges::any_of(cells, [&](CellPosition listed) { return Vec2i(listed) == Vec2i(cell); });
}

/// For cells that are on the board.
bool AreHoles(const std::vector<CellPosition>& cells, const Level& level) {
    return std::ranges::any_of(cells, [&](CellPosition cell) {
        // Tiles are stored row by row: on a board 9 wide, cell (2, 3) is entry 2 + 3 * 9 = 29. One
        // hole is enough to make the answer true.
        const auto& tile = level.tiles.at(Vec2i(cell).x + Vec2i(cell).y * level.width);
        return !tile || tile->IsHole();
    });
}

/// What every kind of step must have right.
Misfit FindRecordMisfit(const ITutorialStep& step) {
    using enum TutorialDialog::StateButton;
    // An enum can hold a number that no enumerator names, so the accepted values are spelled out.
    if (step.moveWay != TutorialDialog::MoveWay::Top && step.moveWay != TutorialDialog::MoveWay::Bottom) {
        return "the panel has no such side";
    }
    if (step.stateButton != None && step.stateButton != Skip && step.stateButton != Next) {
        return "the panel has no such control";
    }
    return Unless(!step.WaitsForNext() || step.stateButton == Next, "the step waits for Next but does not show it");
}

Misfit FindStepMisfit(const ITutorialStep* step, const Level& level) {
    if (!step) return "there is no step in it";
    if (Misfit misfit = FindRecordMisfit(*step)) return misfit;
    return step->FindMisfit(level);
}

} // namespace

Misfit IntroductStep::FindMisfit(const Level& /*level*/) const {
    // The panel uses the type as an index into its list of variants.
    return Unless(type >= IntroductType::Normal && type <= IntroductType::MovingFloor, "the panel has no such type");
}

Misfit FrogWaitStep::FindMisfit(const Level& level) const {
    return level.ContainGoal<HoangTuEchGoal>() ? IntroductStep::FindMisfit(level) : "the level has no frog";
}

Misfit PvpOneStep::FindMisfit(const Level& level) const {
    return level.GetFirstGoal<BossPvPGoal>() ? IntroductStep::FindMisfit(level) : "the level is no duel";
}

Misfit CellsStep::FindMisfit(const Level& level) const {
    // Each one is lifted and put back in a single frame.
    if (std::ssize(highLightingTiles) > level.width * level.height) return "more cells than the board has";
    // Has to precede the hole test, which turns the cells into tile indexes.
    if (!AreOnBoard(highLightingTiles, level)) return "a cell is off the board";
    return Unless(!AreHoles(highLightingTiles, level), "a highlighted cell is a hole");
}

Misfit MatchStep::FindMisfit(const Level& level) const {
    if (Misfit misfit = CellsStep::FindMisfit(level)) return misfit;
    if (!AreOnBoard({tileAPos, tileBPos}, level)) return "the swap is off the board";
    // Adds the horizontal and vertical distances: (3, 4) and (4, 4) give 1, a diagonal pair gives
    // 2, and a cell with itself gives 0.
    const Vec2i distance = glm::abs(Vec2i(tileAPos) - Vec2i(tileBPos));
    if (distance.x + distance.y != 1) return "the cells of the swap are not neighbours";
    // The step lifts only its listed cells: a swap cell left down could not be seen, and a piece lifted onto it
    // would never be put back.
    if (!IsListed(tileAPos, highLightingTiles) || !IsListed(tileBPos, highLightingTiles)) {
        return "a cell of the swap is not among the highlighted cells";
    }
    // The arrival's one Next would be spent before the second talk could take it.
    if (talkMore && stateButton == TutorialDialog::StateButton::Next) return "Next is shown before the second talk";
    // A range test: it accepts whatever lies between these two in CandyColor, so the order of that
    // enum matters here. An empty list of colours passes.
    const auto isColor = [](CandyColor c) { return c >= CandyColor::Blue && c <= CandyColor::BossItem_Beaver; };
    if (!std::ranges::all_of(spawnCandyColors, isColor)) return "there is no such colour";
    // A longer list could deal one colour into the board for ever.
    return Unless(std::ssize(spawnCandyColors) <= level.width * level.height, "more colours than the board has cells");
}

Misfit HighltightingGoalElement::FindMisfit(const Level& level) const {
    // The index counts widgets in the goal group, not entries of level.goals. Of three collect
    // goals with one CollectSnailGoal among them two count, so 0 and 1 pass and 2 is refused.
    const auto hasWidget = [](const std::shared_ptr<Goal>& goal) {
        return goal->As<CollectGoal>() && !goal->As<CollectAllTeddiesGoal>() && !goal->As<CollectSnailGoal>();
    };
    return Unless(index >= 0 && index < std::ranges::count_if(level.goals, hasWidget), "there is no such goal");
}

Misfit ShowBossStep::FindMisfit(const Level& level) const {
    // Begin goes straight to the current boss and its object, so a level without one is turned
    // away here.
    return Unless(level.ContainGoal<KillBossGoal>() && level.boss.type != BossType::None, "the level has no boss");
}

namespace StepFiles {

std::vector<std::string> Paths(int levelNumber) { return Resources::List(fmt::format("Tutorials/{}", levelNumber)); }

std::vector<std::shared_ptr<ITutorialStep>> Load(int levelNumber, const Level& level) {
    std::vector<std::shared_ptr<ITutorialStep>> steps;
    for (const std::string& path : Paths(levelNumber)) {
        const auto step = FileUtils::LoadJsonFile<std::shared_ptr<ITutorialStep>>(path).value_or(nullptr);
        if (const Misfit misfit = FindStepMisfit(step.get(), level)) {
            throw std::runtime_error(fmt::format("{}.json: {}", path, *misfit));
        }
        step->name = path;
        steps.push_back(step);
    }
    return steps;
}

} // namespace StepFiles
