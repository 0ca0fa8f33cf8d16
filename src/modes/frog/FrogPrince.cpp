/*
 * Moves the frog along its path and keeps the grid, the power bar and the goals in step. Candies
 * count twice: in `collectCandyInTurn`, which decides the number of hops, and in the bar, which
 * displays them. IE_Move then hops onto the prize and wins, refuses before a piece that cannot be
 * swapped, or trades places with what lies ahead.
 */
#include "modes/frog/FrogPrince.h"

#include "board/engine/GameBoard.h"
#include "foundation/sound/SoundPlayer.h"
#include "modes/frog/FrogAnimation.h"
#include "modes/frog/FrogModeController.h"
#include "platform/animation/Rig.h"
#include "scenes/GameScene.h"
#include "scenes/hud/GameUi.h"

#include <stdexcept>

namespace {

/// Where it sits on its prize.
constexpr Vec2 PERCH{0, 0.5f};

Ref<FrogPower> Power() { return FrogModeController::Instance->frogPower; }

// Grid and piece must agree on the cell, as later hops start from the piece's own x and y. The
// cell it leaves is not cleared here.
void Occupy(Ref<Tile> piece, Vec2i cell) {
    piece->board->SetTile(piece->object, cell.x, cell.y);
    piece->x = cell.x;
    piece->y = cell.y;
}

// Jump takes five units off the bar, so all waiting ones must have entered: with 2 shown and 3
// waiting it would drop to -3.
Routine WaitForPowerBar() {
    while (Power()->powerNumber > 0) co_await NextFrame();
}

} // namespace

void FrogPrince::SetInstance(Ref<FrogPrince> frog) {
    if (!frog) throw std::runtime_error("Must set not null for frog singleton");
    Instance = frog;
}

void FrogPrince::OnActivate() {
    Tile::OnActivate();
    SetInstance(this);
    moveIndex = 0;
    collectCandyInTurn = 0;
    const auto body = frogAnimaton->Get<Rig>();
    body->sorting = {"GemFx", -100};
    // On a prize in the top row it sits higher than its column.
    body->masking = Masking::None;
}

void FrogPrince::SetColor(CandyColor shownColor) {
    color = shownColor;
    frogAnimaton->SetSkin(shownColor);
}

void FrogPrince::CollectCandy(int number) {
    collectCandyInTurn += number;
    Power()->AddPower(number);
}

void FrogPrince::Reset() {
    Delince();
    collectCandyInTurn = 0;
    Power()->Reset();
}

void FrogPrince::Delince() {
    frogAnimaton->Nono();
    SoundPlayer::Instance->PlayOneShot(SoundName::FrogNotMove);
}

Routine FrogPrince::IE_Move() {
    // A copy, so the path stays valid while the routine is suspended.
    const std::vector<FrogData> patch = board->level->frogData;
    const int hops = GetJumpNumber();
    // 13 candies give two hops and leave 3. The charge is spent before the first hop, so candies
    // collected meanwhile count towards the next move.
    collectCandyInTurn %= CandyNumberAJump;
    for (int hop = 0; hop < hops && moveIndex + 1 < std::ssize(patch); ++hop) {
        const FrogData next = patch[moveIndex + 1];
        const Ref<Object> obstacle = board->GetTile(next.x, next.y);
        // Tested before CanSwap, so the prize is entered whether or not it can be swapped.
        if (obstacle && obstacle->Has<FrogPrinceReward>()) {
            co_await HopOntoReward(next);
        } else if (obstacle && !board->CanSwap(obstacle)) {
            // Gives up the remaining hops and the leftover candies as well.
            Reset();
            co_return;
        } else {
            co_await Hop(next);
        }
    }
}

Routine FrogPrince::Hop(FrogData next) {
    co_await WaitForPowerBar();
    const Vec2i from{x, y};
    const Ref<Object> displaced = board->GetTile(next.x, next.y);
    // The direction is worked out from x and y, so this comes before TakeCell changes them.
    JumpAnimation(next, false);
    TakeCell(next);
    // Must follow TakeCell, which empties the old cell and would wipe the displaced piece out of
    // it.
    if (displaced) Occupy(displaced->Get<Tile>(), from);
    co_await Seconds(timeWaitJump);

    SoundPlayer::Instance->PlayOneShot(SoundName::FrogJump);
    Advance();
    if (displaced) {
        // A piece still swinging from a blast would swing back into the frog's cell.
        displaced->Get<Tile>()->StopWave();
        Tweens::Move(displaced, board->GetTilePosition(from.x, from.y), timeToJUmp);
    }
    // x and y already name the new cell. The displaced piece slides at the same time, but only the
    // frog's move is awaited.
    co_await Tweens::Move(object, board->GetTilePosition(x, y), timeToJUmp);
    Power()->Jump();
}

Routine FrogPrince::HopOntoReward(FrogData next) {
    co_await WaitForPowerBar();
    JumpAnimation(next, true);
    co_await Seconds(timeWaitJump);

    SoundPlayer::Instance->PlayOneShot(SoundName::FrogJump);
    const Vec2 prize = board->GetTilePosition(next.x, next.y);
    TakeCell(next);
    co_await Tweens::Move(object, prize + PERCH, timeToJUmp);

    Power()->Jump();
    Advance();
    // The flag is set before the goals are redrawn from the state, and OnWin sets
    // `waitingforReward` before the end of the game is checked.
    board->gameState.frogPrinceComplete = true;
    FrogModeController::Instance->OnWin(prize);
    board->gameUi->UpdateGoals(board->gameState);
    board->gameScene->CheckEndGame();
}

void FrogPrince::TakeCell(FrogData cell) {
    board->SetTile({}, x, y);
    Occupy(this, {cell.x, cell.y});
}

void FrogPrince::Advance() { FrogModeController::Instance->DisplayStep(++moveIndex); }

void FrogPrince::JumpAnimation(FrogData next, bool isWin) {
    // Rows count downwards: from (3,4) to (3,3) the frog hops up.
    if (next.y < y) frogAnimaton->MoveUp();
    if (next.y > y) frogAnimaton->MoveDown();
    if (next.x < x) frogAnimaton->MoveLeft();
    if (next.x > x) frogAnimaton->MoveRight();
    if (isWin) {
        // Queued behind the move clip, so the hop is seen first.
        frogAnimaton->AddWinAnimation();
        SoundPlayer::Instance->PlayOneShot(SoundName::FireWork);
    } else {
        frogAnimaton->AddIdleAnimation();
    }
}
