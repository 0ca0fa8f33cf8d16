// From the pointer to a swap, and from a swap to a move.

#include "board/engine/BoardHelpers.h"

#include "board/engine/SuggestController.h"
#include "board/model/combos/Combo.h"
#include "board/model/combos/ComboDetector.h"
#include "board/model/elements/BackGroundTile.h"
#include "board/model/manager/Boosters.h"
#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/SpecialBlock.h"
#include "foundation/GameSetting.h"
#include "foundation/TaskUtil.h"
#include "modes/boss/NewBoss2.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "scenes/GameScene.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/boosters/BuyBoosterButton.h"
#include "scenes/flights/SpecialMovementCollect.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

constexpr float REWIND_LEG_TIME = 0.2f;
constexpr int DRAGGED_ORDER = 1;

void CheckTileNoSwap(Ref<Object> hit) {
    if (auto* refuser = hit->GetInterface<IDelinceSwap>()) refuser->Delince();
}

// Adds the distances along both axes: (2, 3) and (3, 3) give 1, a diagonal pair gives 2, and a
// cell with itself gives 0.
bool AreNeighbours(Ref<Object> a, Ref<Object> b) {
    const Vec2i apart = glm::abs(CellOf(a) - CellOf(b));
    return apart.x + apart.y == 1;
}

// Returns null for any other type, and HandleBoosterInput then neither resolves nor consumes
// anything.
std::unique_ptr<Booster> MakeAimedBooster(BoosterType type) {
    switch (type) {
    case BoosterType::Shovel: return std::make_unique<ShovelBooster>();
    case BoosterType::Bulldozer: return std::make_unique<BulldozerBooster>();
    case BoosterType::ExtraMoves: return std::make_unique<ExtraMoveBooster>();
    default: return nullptr;
    }
}

} // namespace

void GameBoard::HandleInput() {
    if (!AcceptsInput()) return;
    // The release may have come while the board was not listening.
    if (Input::PointerPressed()) drag = false;

    const Ref<Object> hit = Input::PointerPressed() || drag ? PieceUnderPointer() : Ref<Object>();
    if (Input::PointerPressed() && hit) Press(hit);
    // A drag whose pointer is no longer held ends as well, which covers a release that fell in a
    // call refused by AcceptsInput. This runs before the drag test below, so a release never
    // starts a swap.
    if (Input::PointerReleased() || (drag && !Input::PointerHeld())) {
        drag = false;
        Trigger(selectedTile, "Unpressed");
    }
    // selectedTile is emptied when a swap starts while drag stays set, so the selection has to be
    // tested again here.
    if (drag && hit && hit != selectedTile && IsOnGrid(selectedTile)) DragOnto(hit);
}

bool GameBoard::AcceptsInput() const {
    // Returns false whatever value it logs, so a check can log and refuse in one statement.
    const auto refuse = [](std::string_view reason, bool value) {
        if (Log::IsEnabled()) Log::Info(fmt::format("{}{}", reason, Spelled(value)));
        return false;
    };
    if (isComplete) return false;
    // Either flag refuses the input, but both are logged to show which one did: a booster in use
    // on an unlocked board gives "inputLocked: False", then "usingBooster: True".
    if (const bool usingBooster = BoosterController::Instance->usingBooster; inputLocked || usingBooster) {
        refuse("inputLocked: ", inputLocked);
        return refuse("usingBooster: ", usingBooster);
    }
    if (!isPlayerTurn) return refuse("isPlayerTurn: ", false);
    if (currentLimit <= 0) return false;
    if (CurrentSwapping()) return refuse("currentlySwapping: ", true);
    if (isShuffling) return refuse("isShuffling: ", true);
    // A tutorial step that ends in the middle of a settle clears `inputLocked`.
    return !isFalling && !boomActiving;
}

Ref<Object> GameBoard::PieceUnderPointer() const {
    const Ref<Object> hit = Physics::ObjectAt(Input::PointerPosition(), "Tile");
    // During the matching tutorial a piece outside its two cells counts as no hit at all.
    if (!IsOnGrid(hit) || (isMatchingTutorial && !IsMatchingTutorialTile(hit))) return {};
    return hit;
}

void GameBoard::Press(Ref<Object> tile) {
    // Comes before the CanSwap test, so that a piece that cannot be swapped still gets to react to
    // the press.
    CheckTileNoSwap(tile);
    if (!CanSwap(tile)) return;
    Trigger(tile, "Pressed");
    drag = true;
    selectedTile = tile;
}

void GameBoard::DragOnto(Ref<Object> hovered) {
    if (isMatchingTutorial) TutorialController::Instance->HideHand();
    dragTime += Time::Delta();
    // Limits how often a hovered piece reacts to the drag: once the summed time passes
    // timeCheckNoSwapDuration, the sum restarts at zero.
    if (dragTime > timeCheckNoSwapDuration) {
        dragTime = 0;
        CheckTileNoSwap(hovered);
    }
    if (!CanSwap(hovered)) return;
    Trigger(selectedTile, "Unpressed");
    // A pointer that skipped to a distant or diagonal piece starts nothing, and the selection and
    // the drag stay as they are.
    if (!AreNeighbours(selectedTile, hovered)) return;
    if (isMatchingTutorial && !IsMatchingTutorialTile(selectedTile)) return;
    HandleSwap(hovered, true);
}

// Tries a combo first, then an ordinary match, and otherwise swings both pieces back. The combo
// has to be looked up before the swap, because SwapWithSelected empties selectedTile. The rewind
// returns early, so a failed swap does not count the bombs down.
void GameBoard::HandleSwap(Ref<Object> hitTile, bool isPerformMove) {
    Log::Info(fmt::format("HandleSwap: {}", Spelled(isPerformMove)));
    // Both values go back to their defaults before GetCombo receives them, because ResolveSwap
    // reads them later, when the slide has ended.
    twoSpecial = false;
    comboType = MatchSpecialCandyGoalType::BoomXBoom;
    combo = ComboDetector::GetCombo(hitTile->Get<Tile>(), selectedTile->Get<Tile>(), comboType, twoSpecial);
    if (combo) {
        ComboMatchInput(hitTile, isPerformMove);
        Log::Info("Combo");
    } else if (IsPossibleSwap(GetIndexTile(hitTile), GetIndexTile(selectedTile))) {
        NormalMatchInput(hitTile, isPerformMove);
        Log::Info("Match Swap");
    } else {
        RewindMatch(hitTile);
        return;
    }
    // The countdown waits for the length of the slide, and it does not depend on isPerformMove.
    if (isPlayerTurn)
        TaskUtil::Schedule(
            this, [this] { CounterDownBoombs(); }, SWAP_DURATION);
}

void GameBoard::ComboMatchInput(Ref<Object> hit, bool isPerformMove) {
    SwapWithSelected(hit);
    RefreshGoals();
    if (isPerformMove) PerformMove();
}

// Plays the swap sound at once, whereas a combo gets its sound in ResolveSwap, after the slide.
void GameBoard::NormalMatchInput(Ref<Object> tile, bool isPerformMove) {
    Sound(SoundName::Swap);
    SwapWithSelected(tile);
    if (isPerformMove) PerformMove();
}

// Changes the grid first and then slides both pictures to match it. The pair stays in
// lastSelectedTile and lastOtherSelectedTile, since selectedTile is empty from the first line on.
void GameBoard::SwapWithSelected(Ref<Object> other) {
    const Ref<Object> dragged = std::exchange(selectedTile, nullptr);
    lastSelectedTile = dragged;
    lastOtherSelectedTile = other;
    SetDrawingOrder(dragged, DRAGGED_ORDER);
    SetCurrentSwapping(true);
    // A piece still swinging back from a blast would swing back into the cell that it leaves.
    for (const Ref<Object> piece : {dragged, other}) piece->Get<Tile>()->StopWave();
    // Must precede the slides, so that HomeOf gives each piece its new cell.
    SwapTile(dragged, other);

    // The dragged piece starts second, so that both have arrived when it reports.
    Tweens::Move(other, HomeOf(other), SWAP_DURATION);
    Tweens::Move(dragged, HomeOf(dragged), SWAP_DURATION).OnComplete(this, [this] {
        // A tutorial swap only raises the event here: the matches are not resolved and the
        // swapping flag is not cleared in this branch.
        if (isMatchingTutorial) {
            OnPlayerTutorialMatched.Raise();
        } else {
            ResolveSwap();
        }
    });
}

void GameBoard::RewindMatch(Ref<Object> tile) {
    const Ref<Object> dragged = std::exchange(selectedTile, nullptr);
    SetDrawingOrder(dragged, DRAGGED_ORDER);
    SetCurrentSwapping(true);
    Sound(SoundName::MatchError);

    const auto thereAndBack = [this](Ref<Object> piece, Ref<Object> toward) {
        return Sequence(piece)
            .Append(Tweens::Move(piece, HomeOf(toward), REWIND_LEG_TIME))
            .Append(Tweens::Move(piece, HomeOf(piece), REWIND_LEG_TIME));
    };
    thereAndBack(tile, dragged);
    // Both sequences last equally long, so the end of one is enough to unlock the board. The piece
    // is captured because selectedTile is already empty by then.
    thereAndBack(dragged, tile).OnComplete(this, [this, dragged] {
        SetCurrentSwapping(false);
        SetDrawingOrder(dragged, 0);
    });
}

// Charges the player for a swap: one off the limit and, with a newBoss2 on the board, one off its
// attack count.
void GameBoard::PerformMove() {
    MatchByPlayer = true;
    SpentCurrentLimit(1);
    if (newBoss2) {
        newBoss2->skilled = false;
        newBoss2->SetAttackCount(newBoss2->AttackCount() - 1);
    }
}

void GameBoard::ResolveSwap() {
    // Locks the input before the swapping flag drops, so that AcceptsInput has no gap between the
    // slide and the resolving.
    inputLocked = true;
    SetCurrentSwapping(false);
    SetDrawingOrder(lastSelectedTile, 0);
    // A null combo means that HandleSwap took the ordinary match path.
    if (!combo) {
        Log::Info("Normal Match");
        HandleMatches(true);
        return;
    }
    MatchByPlayer = true;
    Sound(SoundName::Swap);
    SuggestController::Instance->ClearSuggestMatch();
    combo->Resolve(this, tiles, fxPool);
    if (twoSpecial) UpdateComboGoal();
}

void GameBoard::UpdateComboGoal() const {
    SpecialMovementCollect::Instance->MoveMatchSpecialCandy(combo->tileB->Position(), comboType);
}

void GameBoard::CounterDownBoombs() const {
    for (const Ref<CounterBomb> bomb : AllOnGrid<CounterBomb>()) bomb->CountDown();
}

// Any press ends the booster mode, even one that misses the cells or picks a refused one, but a
// booster is used up only if it was resolved.
void GameBoard::HandleBoosterInput(Ref<BuyBoosterButton> button) {
    if (!Input::PointerPressed()) return;
    const auto cell = PartOf<BackGroundTile>(Physics::ObjectAt(Input::PointerPosition(), "BG"));
    if (cell && CanAimBoosterAt(cell->x, cell->y)) {
        if (const auto booster = MakeAimedBooster(button->boosterType)) {
            booster->Resolve(this, cell->x, cell->y);
            ConsumeBooster(button);
        }
    }
    gameScene->DisableBoosterMode();
}

// Refuses an Unbreakable piece, and a Collectable whose cell has no layer above or below. A
// Collectable on a biscuit cell is accepted, since the biscuit can take the hit.
bool GameBoard::CanAimBoosterAt(int x, int y) const {
    const Ref<Object> tile = GetTile(x, y);
    const LevelTile& cell = *GetLevelTile(x, y);
    const bool isBare = IsNone(cell.aboveElement) && IsNone(cell.belowElement);
    return !PartOf<Unbreakable>(tile) && !(PartOf<Collectable>(tile) && isBare);
}

void GameBoard::ConsumeBooster(Ref<BuyBoosterButton> button) {
    if (!button) {
        Log::Error("Booster button null");
        return;
    }
    // Never drops below zero: 3 becomes 2, and 0 stays 0.
    const int amount = std::max(GameSetting::GetBoosterNumber(button->boosterType) - 1, 0);
    GameSetting::SetBoosterNumber(button->boosterType, amount);
    button->UpdateAmount(amount);
}

void GameBoard::Continue() { continuing = Start(IE_Continue()); }

// Gives the extra moves, waits until the booster is done, and shuffles only if the level has no
// swap left. Hints, and the opponent's match in a PvP boss level, come last because they need a
// playable board.
Routine GameBoard::IE_Continue() {
    BoosterController::Instance->ExtraMoves();
    co_await Until([] { return !BoosterController::Instance->usingBooster; });
    // The game is on again from here, or a failed shuffle or the opponent's win could not end it.
    gameScene->gameFinished = false;
    if (!CanSwapInLevel()) {
        ShuffleLevel();
        co_await shuffle;
        // The flag was cleared above, so finding it set means that the game ended during the
        // shuffle.
        if (gameScene->gameFinished) co_return;
    }
    SuggestController::Instance->CheckSuggestMatch();
    if (isPvpBoss()) co_await pvpBossMatch();
}

void GameBoard::StartMatchTutorial(Vec2 tileAPos, Vec2 tileBPos) {
    matchingTutorialPosA = tileAPos;
    matchingTutorialPosB = tileBPos;
    isMatchingTutorial = true;
    SuggestController::Instance->ClearSuggestMatch();
}

// The two stored positions are compared with CellOf, so they have to be grid cells such as (3, 4)
// and not places in the scene.
bool GameBoard::IsMatchingTutorialTile(Ref<Object> tile) const {
    return tile && (CellOf(tile) == matchingTutorialPosA || CellOf(tile) == matchingTutorialPosB);
}
