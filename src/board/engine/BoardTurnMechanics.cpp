// What the level does by itself: items leave, chocolate spreads, monkeys climb and floors move.

#include "board/engine/BoardHelpers.h"

#include "board/model/elements/MoveFloorBoard.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Chocolate.h"
#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/SpecialBlock.h"
#include "modes/snail/SnailMode.h"
#include "scenes/hud/GoalUiElement.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// This is both the length of an ordinary swap and the time a wrapping piece stays hidden, so
// IEMoveMonkey can wait for either with the same value.
constexpr float MONKEY_SWAP_TIME = 0.3f;
constexpr float MONKEY_REAPPEAR_TIME = 0.1f;

} // namespace

// The steps run strictly one after another, since each may change the pieces that the next one
// looks at. The pause after the chocolate is skipped when none has spread. If both boss flags were
// set, only the first boss would take its turn.
Routine GameBoard::RunMoveMechanics() {
    if (ExpandChocolate()) co_await Seconds(WAIT_A_ACTION_TIME);
    co_await MoveMonkeys();
    if (newBoss1 || newBoss2) {
        // Whether the boss attacks depends on the candies that are still on their way to it.
        co_await UntilFlightsLanded();
        co_await RunStep(newBoss1 ? AxeBossTurn() : ParrotTurn());
    }
    if (moveFloor->HasMoveFloor()) {
        co_await UntilCalm();
        co_await RunStep(MoveFloors());
    }
}

// Sends off the items that stand on an exit cell. The result tells whether any item has left, not
// whether some remain. Exits and arrows are paired by index; an exit without an arrow passes a
// null one.
bool GameBoard::CheckCollectables() {
    bool anyLeft = false;
    for (size_t index = 0; index < level->bringdownPositions.size(); ++index) {
        const Coor exit = level->bringdownPositions[index];
        const Ref<Object> item = GetTile(exit.x, exit.y);
        if (!PartOf<Collectable>(item)) continue;
        anyLeft = true;
        BringDown(item, index < bringDownHoles.size() ? bringDownHoles[index] : Ref<Object>());
    }
    return anyLeft;
}

// The cell is free at once, while the item may still be flying to its goal. Only one matching
// entry is struck out: with three of a type wanted, two remain. An item that is no longer wanted
// leaves the list as it is.
void GameBoard::BringDown(Ref<Object> tile, Ref<Object> exitArrow) {
    const Ref<Collectable> item = tile->Get<Collectable>();
    TakeOffGrid(tile);
    item->collected = true;
    const auto wanted = std::find(eligibleCollectables.begin(), eligibleCollectables.end(), item->type);
    if (wanted != eligibleCollectables.end()) eligibleCollectables.erase(wanted);

    // Without a widget to fly to, the item is counted immediately; otherwise score and count wait
    // for the landing.
    const Ref<GoalUiElement> widget = GetCollectGoalUiElement(tile);
    if (!widget) return CollectableTile(tile);
    Fly(
        tile, widget->collectPos->Position(), [this, tile] { CollectableTile(tile); }, 1, exitArrow);
}

void GameBoard::CollectableTile(Ref<Object> tile) {
    UpdateScoreAt(scoreConfig.COLLECT_BRING_DOWN, tile->Position());
    CountArrival(tile);
}

// Adds at most one chocolate per call and returns whether it did. The shuffle keeps the spread
// from favouring the chocolates that come first on the grid. Monkeys and candies under a covering
// element are passed over.
bool GameBoard::ExpandChocolate() {
    if (explodedChocolate) return false;
    auto chocolates = AllOnGrid<Chocolate>();
    ListShuffle::Shuffle(chocolates);
    for (const Ref<Chocolate> chocolate : chocolates) {
        for (const Ref<Object> neighbour : GetNeightBourTiles(chocolate->x, chocolate->y)) {
            const Ref<Candy> candy = PartOf<Candy>(neighbour);
            if (!candy || neighbour->Has<CandyMonkey>() || !IsNone(GetLevelTile(neighbour)->aboveElement)) continue;
            RemoveTile(neighbour);
            CreateChocolate(candy->x, candy->y);
            Sound(SoundName::PuddingSpawn);
            RefreshGoals();
            return true;
        }
    }
    return false;
}

Ref<Object> GameBoard::CreateChocolate(int x, int y) { return Place(tilePool->chocolatePool->GetObject(), x, y); }

GameBoard::Pieces GameBoard::GetMonkeyInGame() const {
    return PiecesWhere([](Ref<Object> tile) { return tile->Has<CandyMonkey>(); });
}

// The list is taken once, so a monkey that has moved is not met again further on. By its turn a
// monkey may have left the board, which IEMoveMonkey checks.
Routine GameBoard::MoveMonkeys() {
    const Pieces climbers = GetMonkeyInGame();
    if (climbers.empty()) co_return;
    co_await Seconds(WAIT_A_ACTION_TIME);
    for (const Ref<Object> monkey : climbers) co_await RunStep(IEMoveMonkey(monkey));
    co_await Seconds(WAIT_A_ACTION_TIME);
}

// The tile test must come first, because PieceInMonkeysWay can ask about cells beyond the edge,
// for which an index would be meaningless.
bool GameBoard::CanPlaceMonkey(int x, int y) const {
    const Ref<Object> tile = GetTile(x, y);
    // The frog, its prize and the snails keep to their own ways.
    return tile && !HoldsPieceFast(GetIndex(x, y)) && !tile->Has<SpecialBlock>() && tile->Get<Tile>()->CanFall();
}

// A monkey at (3, 4) facing right tries (3, 3), then (4, 4), then (2, 4). On the top tile of its
// column it has one choice, the bottom tile of that column. Null means that it stays where it is.
Ref<Object> GameBoard::PieceInMonkeysWay(Ref<Object> monkey) const {
    const Vec2i at = CellOf(monkey);
    const int side = monkey->Get<CandyMonkey>()->moveRight ? 1 : -1;
    std::vector<Vec2i> choices{{at.x, at.y - 1}, {at.x + side, at.y}, {at.x - side, at.y}};
    if (at.y == GetTopTileY(at.x)) choices = {{at.x, GetBottomTileY(at.x)}};
    for (const Vec2i cell : choices) {
        if (CanPlaceMonkey(cell.x, cell.y)) return GetTile(cell.x, cell.y);
    }
    return {};
}

Routine GameBoard::IEMoveMonkey(Ref<Object> monkey) {
    const Ref<CandyMonkey> climber = monkey->Get<CandyMonkey>();
    const Ref<Object> other = IsOnGrid(monkey) ? PieceInMonkeysWay(monkey) : Ref<Object>();
    if (!other) co_return;

    // Must be read before SwapTile, which overwrites the monkey's y.
    const bool wrapsAround = climber->y == GetTopTileY(climber->x);
    climber->MoveAnimation();
    SwapTile(monkey, other);
    for (const Ref<Object> piece : {monkey, other}) {
        StopMotion(piece);
        if (wrapsAround) {
            VanishAndReappear(piece);
        } else {
            const Ease ease = piece == monkey ? Ease::OutBounce : Ease::OutQuad;
            // HomeOf already gives the new cell here, as the grid was swapped first and only the
            // pictures still have to follow.
            Tweens::Move(piece, HomeOf(piece), MONKEY_SWAP_TIME).SetEase(ease);
        }
    }
    co_await NextFrame();
    co_await Seconds(MONKEY_SWAP_TIME);
    if (wrapsAround) co_await Seconds(MONKEY_REAPPEAR_TIME);
}

// The effect is shown at the old place, so it comes before the move. The piece stays at scale 0
// for 0.3 seconds and grows back in 0.1, which matches the two waits in IEMoveMonkey.
void GameBoard::VanishAndReappear(Ref<Object> piece) const {
    FxPool::Show(fxPool->monkeyTeleportPool, piece->Position());
    piece->SetScale(0);
    piece->SetPosition(HomeOf(piece));
    Tweens::Scale(piece, 1.f, MONKEY_REAPPEAR_TIME).SetDelay(MONKEY_SWAP_TIME);
}

// Chains move one by one, and snails are collected only when the last chain has come to rest.
Routine GameBoard::MoveFloors() {
    for (const auto& chain : level->floors) {
        Sound(SoundName::MoveFloor);
        co_await moveFloor->IEMoveFloor(chain);
    }
    co_await Seconds(WAIT_A_ACTION_TIME);
    co_await snailMode->IE_CollectSnails();
}
