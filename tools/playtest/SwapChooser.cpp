/*
 * Puts a number on every swap that the board offers and returns the one with the highest.
 * ChooseSwap takes one view of the board and one set of wishes from the goals still open, then
 * builds an Appraisal for each swap, which works on its own copy of the view and leaves its result
 * in worth. MakesWantedShape instead tries the swap on the real board and takes it back. All parts
 * of the sum use the same scale, in which a plain candy counts 1.
 */
#include "playtest/SwapChooser.h"

#include "board/engine/GameBoard.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/matching/MatchDetectors.h"
#include "board/model/matching/ShapeDetector.h"
#include "board/model/pieces/Tile.h"
#include "platform/core/Random.h"
#include "playtest/BoardView.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/ShapeCar.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace ElementTypeExtension;
using Kind = CellView::Kind;
using Cells = std::vector<Vec2i>;

// What things are worth, in cleared candies.
constexpr float WANTED_CANDY = 4;
constexpr float WANTED_THING = 7;
constexpr float OBSTACLE = 2;
constexpr float RARE_CHANCE = 14;
constexpr float NEW_STRIPED = 6;
constexpr float NEW_WRAPPED = 8;
constexpr float NEW_COLOR_BOMB = 16;
constexpr float WANTED_SHAPE = 100;
// Favours swaps lower down, as y grows downwards: row 8 earns 1.2, little more than one plain
// candy.
constexpr float PER_ROW_DOWN = 0.15f;

const std::array<Vec2i, 4> SIDES{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// What the goals that are still open ask for.
struct Wishes {
    explicit Wishes(const GameBoard& board) {
        for (const auto& goal : board.level->goals) {
            // A goal that is complete adds nothing, so the choice turns to the goals that remain.
            if (goal->IsComplete(board.gameState)) continue;
            AddColors(*goal);
            AddThings(*goal);
        }
    }

    void AddColors(const Goal& goal) {
        const auto want = [this](CandyColor color, float worth) {
            // Worths add up when several goals want the same colour: two collecting goals make it
            // 8. The key is the colour that SwitchCandyColor returns, not the one stored in the
            // goal.
            colors[PuzzleMatchManager::Instance->randomManager->SwitchCandyColor(color)] += worth;
        };
        if (const auto* candies = goal.As<CollectCandyGoal>()) want(candies->candyType, WANTED_CANDY);
        if (const auto* axeBoss = goal.As<KillNewBoss1Goal>()) want(axeBoss->color, WANTED_CANDY);
        if (const auto* parrot = goal.As<KillNewBoss2Goal>()) want(parrot->color, WANTED_CANDY);
        if (const auto* frog = goal.As<HoangTuEchGoal>()) want(frog->color, WANTED_CANDY);
        if (const auto* duel = goal.As<BossPvPGoal>()) {
            want(duel->playerColor, WANTED_CANDY);
            want(duel->bossColor, 1);
        }
    }

    void AddThings(const Goal& goal) {
        const auto* element = goal.As<CollectElementGoal>();
        const ElementType layer = element ? element->elementType : ElementType::None;
        // The flags are only ever switched on, so the order of the goals does not matter.
        biscuit |= IsBiscuit(layer) || goal.As<CollectAllBiscuitGoal>();
        ice |= IsIce(layer) || goal.As<CollectAllIceGoal>();
        covers |= IsTeddy(layer) || goal.As<CollectAllTeddiesGoal>();
        prisons |= IsPrison(layer);
        specials |=
            goal.As<CollectSpecialCandy01Goal>() || goal.As<MatchSpecialCandyGoal>() || goal.As<CollectShapeGoal>();
        combinations |= goal.As<MatchSpecialCandyGoal>() != nullptr;
        if (const auto* block = goal.As<CollectSpecialBlockGoal>()) blocks.insert(block->specialBlockType);
        if (goal.As<DestroyAllChocolateGoal>()) blocks.insert(SpecialBlockType::Chocolate);
    }

    std::map<CandyColor, float> colors;
    std::set<SpecialBlockType> blocks;
    bool biscuit = false, ice = false, covers = false, prisons = false, specials = false, combinations = false;
};

// An obstacle that no goal asks for still earns 2, against 7 for a wanted one.
float Worth(bool isWanted) { return isWanted ? WANTED_THING : OBSTACLE; }

/// Works out what one swap would clear and make, and what that is worth.
class Appraisal {
public:
    Appraisal(BoardView before, const Wishes& goals, Move move) : view(std::move(before)), wishes(goals) {
        view.Swap(move.from, move.to);
        // Combine is not symmetrical: a colour bomb must be its first cell unless both are bombs,
        // so both orders are tried. The second is skipped once the first succeeds, which keeps a
        // combination from being counted twice. Matches are looked for only when neither order
        // combines.
        if (!Combine(move.to, move.from) && !Combine(move.from, move.to)) {
            MatchAt(move.from);
            MatchAt(move.to);
        }
        // The sum of both cells less this one is the other cell, from which the piece now here has
        // come.
        for (const Vec2i cell : {move.from, move.to}) worth += PlacementWorth(cell, move.from + move.to - cell);
        worth += PER_ROW_DOWN * static_cast<float>(std::max(move.from.y, move.to.y));
    }

    float worth = 0;

private:
    bool Combine(Vec2i cell, Vec2i otherCell) {
        const CellView& piece = view.At(cell);
        const CellView& other = view.At(otherCell);
        const bool twoSpecial = piece.IsSpecial() && other.IsSpecial();
        if (piece.kind == Kind::ColorBomb && (other.IsCandy() || twoSpecial)) {
            // If the other piece has no colour the test holds for the whole board; otherwise it
            // holds for the cells of that colour.
            ClearWhere([&](Vec2i at) { return !other.color || view.At(at).color == other.color; });
        } else if (twoSpecial && other.kind != Kind::ColorBomb) {
            const int reach = piece.kind == Kind::Wrapped || other.kind == Kind::Wrapped ? 1 : 0;
            // The smaller distance is 0 on the row and column through the cell, which gives a
            // cross. A reach of 1 widens it to three rows and three columns: from (4, 4), the cell
            // (0, 5) is hit only then.
            ClearWhere([&](Vec2i at) { return std::min(abs(at.x - cell.x), abs(at.y - cell.y)) <= reach; });
        } else {
            return false;
        }
        if (twoSpecial) worth += wishes.combinations ? WANTED_SHAPE : RARE_CHANCE;
        return true;
    }

    // Collects the unbroken run of one colour through the cell, or nothing if it is shorter than
    // three. Ice on a candy ends the run.
    Cells Line(Vec2i cell, Vec2i direction) const {
        const auto matches = [&](Vec2i at) {
            return view.Contains(at) && view.At(at).IsCandy() && view.At(at).color == view.At(cell).color &&
                   !IsIce(view.At(at).above);
        };
        Cells line;
        for (Vec2i at = cell; matches(at); at += direction) line.push_back(at);
        // Starts one step back, because the first loop has already taken the cell itself.
        for (Vec2i at = cell - direction; matches(at); at -= direction) line.push_back(at);
        return line.size() >= 3 && view.At(cell).IsCandy() ? line : Cells();
    }

    void MatchAt(Vec2i cell) {
        const Cells row = Line(cell, {1, 0});
        const Cells column = Line(cell, {0, 1});
        for (const Cells& line : {row, column}) {
            for (const Vec2i at : line) {
                // A cell where row and column cross is in both lines, but Clear accepts it once,
                // so its neighbours are hit once as well.
                if (Clear(at)) HitNeighbours(at);
            }
        }
        const size_t longest = std::max(row.size(), column.size());
        const bool crosses = !row.empty() && !column.empty();
        // The best piece wins: a row of 5 with a column of 3 counts as a colour bomb, 16, and a
        // row of 4 with a column of 3 as wrapped, 8. A goal that wants specials triples this, to
        // 48 and 24.
        const float made = longest >= 5 ? NEW_COLOR_BOMB : crosses ? NEW_WRAPPED : longest == 4 ? NEW_STRIPED : 0;
        worth += made * (wishes.specials ? 3 : 1);
    }

    template <class Test> void ClearWhere(Test test) {
        for (const Vec2i at : view.AllCells()) {
            if (test(at)) Clear(at);
        }
    }

    /// False when the cell has been counted already.
    bool Clear(Vec2i cell) {
        // The cell is marked before its effect spreads. Without that, two striped candies in one
        // row would set each other off without end.
        if (!cleared.insert({cell.x, cell.y}).second) return false;
        const CellView& piece = view.At(cell);
        worth += LayerWorth(piece) + PieceWorth(cell);
        // Special pieces go on clearing through Clear, so chains of them are followed to their
        // end.
        if (piece.kind == Kind::StripedH) ClearWhere([&](Vec2i at) { return at.y == cell.y; });
        if (piece.kind == Kind::StripedV) ClearWhere([&](Vec2i at) { return at.x == cell.x; });
        if (piece.kind == Kind::Wrapped) {
            ClearWhere([&](Vec2i at) { return std::max(abs(at.x - cell.x), abs(at.y - cell.y)) <= 1; });
        }
        return true;
    }

    void HitNeighbours(Vec2i cell) {
        for (const Vec2i side : SIDES) {
            if (!view.Contains(cell + side)) continue;
            const CellView& neighbour = view.At(cell + side);
            if (IsIce(neighbour.above) || neighbour.kind == Kind::Block) Clear(cell + side);
            // Added without marking the snail as cleared, so it counts for each matched cell
            // beside it: two such cells give 56.
            if (neighbour.kind == Kind::Snail && neighbour.color == view.At(cell).color) worth += 2 * RARE_CHANCE;
        }
    }

    // The layer on top decides. Ice or a prison over a wanted biscuit counts as wanted itself,
    // since it is in the way.
    float LayerWorth(const CellView& cell) const {
        if (IsIce(cell.above)) return Worth(wishes.ice || (wishes.biscuit && IsBiscuit(cell.below)));
        if (IsPrison(cell.above)) return Worth(wishes.prisons || (wishes.biscuit && IsBiscuit(cell.below)));
        if (IsTeddy(cell.above)) return Worth(wishes.covers);
        return IsBiscuit(cell.below) && wishes.biscuit ? WANTED_THING : 0;
    }

    float PieceWorth(Vec2i cell) const {
        const CellView& piece = view.At(cell);
        if (piece.kind == Kind::Block) {
            return piece.block == SpecialBlockType::Unbreakable ? 0 : Worth(wishes.blocks.contains(piece.block));
        }
        // A candy under ice or in a prison earns nothing of its own; LayerWorth has counted what
        // covers it.
        if (!piece.IsCandy() || !piece.color || IsIce(piece.above) || IsPrison(piece.above)) return 0;
        // For example, a plain candy of a colour wanted by one collecting goal, with one
        // collectable above it in the column, comes to 1 + 4 + 7 = 12.
        float value = 1;
        if (const auto wanted = wishes.colors.find(*piece.color); wanted != wishes.colors.end())
            value += wanted->second;
        if (static_cast<int>(*piece.color) >= PLAYABLE_COLOR_COUNT) value += WANTED_CANDY;
        if (piece.kind == Kind::Monkey) value += RARE_CHANCE;
        if (piece.kind == Kind::CounterBomb) value += WANTED_CANDY;
        // A special candy that is wanted for a combination is better kept.
        if (piece.IsSpecial() && wishes.specials) value += wishes.combinations ? -2 * RARE_CHANCE : RARE_CHANCE;
        // Smaller y is higher up, so this finds the collectables that can sink when this cell is
        // cleared.
        for (int y = 0; y < cell.y; ++y) {
            if (view.At({cell.x, y}).kind == Kind::Collectable) value += WANTED_THING;
        }
        return value;
    }

    /// What it is worth that the piece now in `cell` has come there from `before`.
    float PlacementWorth(Vec2i cell, Vec2i before) const {
        if (view.At(cell).kind != Kind::Collectable) return 0;
        // One row down earns 7 and one row up costs 7; a sideways move gives 0.
        return WANTED_THING * static_cast<float>(cell.y - before.y);
    }

    BoardView view;
    // Only a reference, so the wishes must outlive the appraisal.
    const Wishes& wishes;
    std::set<std::pair<int, int>> cleared;
};

bool MakesWantedShape(GameBoard& board, const Swap& swap) {
    // The shape panel is touched only on levels with such a goal.
    const Ref<ShapeCar> car = board.IsCollectShapeGoal() ? board.gameUi->collectShapeUI->currentCar : Ref<ShapeCar>();
    if (!car) return false;
    const auto detector = ShapeDetector::CreateDectector(car->subGoal.type);
    // This changes the real board, so the same swap must be made again before returning, whether
    // or not a shape was found.
    board.SwapTile(swap.tileA, swap.tileB);
    const bool found = std::ranges::any_of(DetectAllMatches(board), [&](const Match& match) {
        return (car->isAll || match.GetColor() == car->candyColor) && !detector->GetShapTiles(match).empty();
    });
    board.SwapTile(swap.tileA, swap.tileB);
    return found;
}

Vec2i CellOf(Ref<Object> piece) { return {piece->Get<Tile>()->x, piece->Get<Tile>()->y}; }

} // namespace

std::optional<Move> ChooseSwap(GameBoard& board, RandomSource& whim) {
    const BoardView view(board);
    const Wishes wishes(board);
    std::optional<Move> best;
    float bestWorth = 0;
    for (const Swap& swap : board.DetectPossibleSwaps()) {
        const Move move{CellOf(swap.tileA), CellOf(swap.tileB)};
        // The random part stays below 0.5, less than one plain candy, so it can outweigh at most
        // three rows of height.
        const float worth = Appraisal(view, wishes, move).worth + (MakesWantedShape(board, swap) ? WANTED_SHAPE : 0) +
                            whim.Range(0.f, 0.5f);
        // The first swap is taken whatever its worth, because worths can be negative: using up a
        // special that is kept for a combination counts 1 - 28 = -27.
        if (!best || worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}
