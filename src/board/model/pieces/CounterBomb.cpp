/*
 * Runs a candy that counts down and then blows up. `CountDown` only arms the bomb at 0;
 * `ActiveBomb`, called separately, clears the block around it, disarms it and sends a marker to
 * the move counter. Activation does not touch the count, so a reused bomb needs `setHealth` again.
 */
#include "board/model/pieces/CounterBomb.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/ColorBomb.h"
#include "foundation/TaskUtil.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/Renderers.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/flights/MovementUtils.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/NumberSpriteController.h"

#include <fmt/core.h>

namespace Cordale::Game::Common {

void CounterBomb::setHealth(int moves) {
    health = moves;
    DisplayTextHealth();
}

void CounterBomb::CountDown() {
    Log::Info("Count Down");
    if (health > 0) {
        SoundPlayer::Instance->PlayOneShot(SoundName::CounterBombDown);
        --health;
    }
    DisplayTextHealth();
    // The count stops at 0 but the flag is set on each call there. A bomb that ice kept in its
    // cell is therefore armed again by the next count: 1 becomes 0 and arms, and 0 stays 0 and
    // arms.
    if (health == 0) Actived = true;
}

void CounterBomb::ActiveBomb() {
    ClearBlock();
    // Ice keeps even the bomb itself in its cell. Left armed, it would go off again in every settle of this move.
    Actived = false;
    explodeFxPrefab.Instantiate()->SetPosition(Position());
    TakeOneMove();
    SoundPlayer::Instance->PlayOneShot(SoundName::ActiveBoom);
}

void CounterBomb::OnCreate() {
    numberRender = object->FindChild("NumberSprite")->Get<SpriteRenderer>();
    sparkFX = object->FindChild("sparkFX");
}

void CounterBomb::OnActivate() {
    Candy::OnActivate();
    Actived = false;
    // The spark stays hidden for the first half second after activation.
    sparkFX->SetActive(false);
    TaskUtil::Schedule(
        this, [this] { sparkFX->SetActive(true); }, AppearFXTime);
}

void CounterBomb::DisplayTextHealth() { numberRender->sprite = NumberSpriteController::Instance->GetSprite(health); }

bool CounterBomb::IsBlownAway(Ref<Object> piece) const {
    // Ice is tested first because it protects every kind of piece, this bomb included.
    if (board->IsContainIceElement(piece)) return false;
    // A counter bomb is also a `Candy`, so this test must come before the general one. Another
    // armed bomb is left to go off by itself, but this one is removed although it is armed.
    if (const Ref<CounterBomb> other = piece->Get<CounterBomb>()) return piece == object || !other->Actived;
    if (const Ref<ColorBomb> colorBomb = piece->Get<ColorBomb>()) return !colorBomb->Actived;
    return piece->Has<Candy>() && !piece->Has<CandyMonkey>();
}

// The bomb's own cell is the fifth of the nine visited, so `x` and `y` are still read after its
// own removal, and `ActiveBomb` reads its position later still.
void CounterBomb::ClearBlock() {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Ref<Object> piece = board->GetTile(x + dx, y + dy);
            if (!piece) continue;
            Log::Info(fmt::format("clear at: {} - {}", dx, dy));
            if (IsBlownAway(piece)) board->RemoveTile(piece);
        }
    }
}

void CounterBomb::TakeOneMove() {
    const Ref<Object> marker = FxPool::Show(board->fxPool->OneMoveTextPool, Position());
    Log::Info("MOVE FX COUNTER BOOMB");
    const Vec2 counter = BoosterController::Instance->boardMovePos->Position();
    // The callback holds the game UI and not the bomb, which has usually left the board before the
    // marker arrives. The move is taken off only on arrival.
    MovementUtils::MoveTileToUiPos(marker, counter, [gameUi = board->gameUi](Ref<Object> arrived) {
        FruitExtensionUtil::DePool(arrived);
        gameUi->subtractMoveFx(1);
    });
}

} // namespace Cordale::Game::Common
