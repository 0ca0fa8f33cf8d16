/*
 * Runs the snails' part of a level: their turns, their collection and the panel that counts them.
 * ResetLevel takes the list of snails that the turns walk through, and collected ones stay in it,
 * marked by `isCollected`. What is left is counted from the grid instead, so a snail must leave
 * its cell before the panel or the goal is brought up to date. Climb and Sink both move through
 * ChangePlaces, while Climb and IE_CollectSnails both end in Collect.
 */
#include "modes/snail/SnailMode.h"

#include "board/engine/GameBoard.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Rig.h"
#include "platform/draw/Text.h"
#include "scenes/GameScene.h"
#include "scenes/hud/GameUi.h"

namespace {

constexpr float STEP_TIME = 0.2f;
constexpr float JUMP_HEIGHT = 1.2f;
constexpr float JUMP_TIME = 0.75f;
// Slightly longer than JUMP_TIME, so one snail has landed before the next one leaves.
constexpr float TIME_BETWEEN_COLLECTIONS = 0.76f;

} // namespace

void SnailMode::ResetLevel() {
    const bool hasSnails = board->level->ContainGoal<CollectSnailGoal>();
    tickGo->SetActive(false);
    snailGoal->SetActive(hasSnails);
    snailBoard->SetActive(hasSnails);
    if (!hasSnails) return;
    snails = GetSnailsInGame();
    DisplaySnailBoard();
    SlideBoardIn();
}

void SnailMode::SlideBoardIn() {
    // A slide left from an earlier reset would pull the panel against the new one.
    Tweens::KillAll(snailBoard);
    snailBoard->SetAnchoredPosition({snailBoard->AnchoredPosition().x, 0});
    Tweens::AnchoredMove(snailBoard, {0, 0}, moveBoardTime).SetEase(Ease::InOutSine).SetDelay(moveBoardDelayTime);
}

std::vector<Ref<Snail>> SnailMode::GetSnailsInGame() { return GameBoard::Instance->AllOnGrid<Snail>(); }

bool SnailMode::IsSnailInTop(Ref<Snail> snail) const { return snail->y == board->GetTopTileY(snail->x); }

void SnailMode::DisplaySnailBoard() {
    // Counted on the grid, since `snails` still holds the collected ones. The number and the tick
    // are never shown together.
    const size_t left = GetSnailsInGame().size();
    snailTargetText->text = std::to_string(left);
    snailTargetText->object->SetActive(left > 0);
    tickGo->SetActive(left == 0);
}

Routine SnailMode::IESnailJump(bool /*isPlayerMatch*/) {
    // A copy is walked because the routine pauses between snails, and ResetLevel may replace the
    // list in the meantime.
    for (const Ref<Snail> snail : std::vector(snails)) {
        if (snail->isCollected) continue;
        // Being awake goes before being neglected: a woken snail with a count of 3 climbs and does
        // not sink in the same turn.
        if (snail->moveTriggered) {
            co_await Climb(snail);
        } else if (snail->NoMoveCounter >= Snail::TurnForDown) {
            co_await Sink(snail);
        }
    }
}

Routine SnailMode::Climb(Ref<Snail> snail) {
    // Cleared before the way is looked at, so a blocked snail has used up its wake-up and needs
    // another match. Its NoMoveCounter is left as it was, for only ChangePlaces resets it.
    snail->moveTriggered = false;
    // Rows are numbered downwards, so the cell above has the smaller `y`.
    const Ref<Object> above = board->GetTile(snail->x, snail->y - 1);
    if (!above || !board->CanSwap(above)) {
        snail->Delince();
        co_return;
    }
    co_await ChangePlaces(snail, above);
    SoundPlayer::Instance->PlayOneShot(SoundName::FrogJump);
    // Other code may have run during the move, so the collected mark is looked at again before the
    // snail is taken off.
    if (!snail->isCollected && IsSnailInTop(snail)) Collect(snail, true);
}

Routine SnailMode::Sink(Ref<Snail> snail) {
    const Ref<Object> below = board->GetTile(snail->x, snail->y + 1);
    // A snail that cannot sink keeps its count, and so tries again at its next turn unless it is
    // woken first.
    if (!below || !board->CanSwap(below)) co_return;
    SoundPlayer::Instance->PlayOneShot(SoundName::SnailDown);
    co_await ChangePlaces(snail, below);
}

Tween SnailMode::ChangePlaces(Ref<Snail> snail, Ref<Object> other) {
    snail->NoMoveCounter = 0;
    // The tweens must be set up before SwapTile, because SwapSnail reads the targets from the
    // cells that the two still hold. For a snail at row 5 and a piece at row 4, the snail is sent
    // to row 4 and the piece to row 5. The board is changed at once, without waiting for the
    // pictures.
    Tween move = SwapSnail(snail, STEP_TIME, other);
    board->SwapTile(snail->object, other);
    return move;
}

Tween SnailMode::SwapSnail(Ref<Snail> snail, float duration, Ref<Object> other) {
    // By their cells, since a piece that has just been moved by another snail may not quite have arrived.
    const Ref<Tile> piece = other->Get<Tile>();
    // A piece still swinging from a blast would swing back into the snail's cell.
    piece->StopWave();
    Tweens::Move(other, snail->board->GetTilePosition(snail->x, snail->y), duration);
    snail->snailAni->DoMoveAnimation();
    return Tweens::Move(snail->object, snail->board->GetTilePosition(piece->x, piece->y), duration);
}

Routine SnailMode::IE_CollectSnails() {
    for (const Ref<Snail> snail : std::vector(snails)) {
        if (snail->isCollected) continue;
        SoundPlayer::Instance->PlayOneShot(SoundName::FrogJump);
        if (!IsSnailInTop(snail)) continue;
        Collect(snail, false);
        co_await Seconds(TIME_BETWEEN_COLLECTIONS);
    }
}

void SnailMode::Collect(Ref<Snail> snail, bool cheerIfLast) {
    // The cell is emptied first, since both the panel and isSnailCleared count the snails on the
    // grid. With the last snail still there, the goal would not be met.
    board->SetTile({}, snail->x, snail->y);
    snail->isCollected = true;
    DisplaySnailBoard();
    if (isSnailCleared()) {
        // Set before the goals are redrawn and the end of the game is checked, and read once more
        // when the snail lands.
        gameState->collectAllSnail = true;
        gameUI->UpdateGoals(*gameState);
        gameScene->CheckEndGame();
    }

    // It leaves the board for the display, past the masks that hide what is above a column.
    const auto body = snail->snailAni->Get<Rig>();
    body->sorting = {"AboveGem"};
    body->masking = Masking::None;
    Tweens::Jump(snail->object, snailUIPos->Position(), JUMP_HEIGHT, 1, JUMP_TIME).OnComplete(this, [=, this] {
        snail->Get<UISnail>()->Init();
        if (cheerIfLast && gameState->collectAllSnail) SoundPlayer::Instance->PlayOneShot(SoundName::SnailWin);
    });
}
