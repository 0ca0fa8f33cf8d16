/*
 * Records a special candy or combination in the board's game state, either at once or when a
 * marker reaches its goal widget. Both methods look up the widget through GoalUtils and give
 * CountAt a closure that does the counting, so the choice between now and later is made in one
 * place.
 */
#include "scenes/flights/SpecialMovementCollect.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/level/GoalUtils.h"
#include "foundation/sound/SoundPlayer.h"
#include "scenes/GameScene.h"
#include "scenes/flights/MovementUtils.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GoalUiElement.h"

namespace {

using Count = std::function<void(GameState&)>;

// The state changes first because UpdateGoals reads it, and the end check comes after the goals
// have been brought up to date.
void CountNow(const Count& count) {
    const Ref<GameBoard> board = GameBoard::Instance;
    count(board->gameState);
    board->gameUi->UpdateGoals(board->gameState);
    board->gameScene->CheckEndGame();
}

void CountAt(Ref<GoalUiElement> widget, Vec2 start, const Count& count) {
    if (!widget || widget->isCompleted()) {
        CountNow(count);
        return;
    }
    const Ref<Object> marker = FxPool::Show(FxPool::Instance->collectSpecialFxPool, start);
    // The callback holds its own copy of count, since the caller's function is gone by the time
    // the marker lands.
    MovementUtils::MoveTileToUiPos(marker, widget->collectPos->Position(), [count](Ref<Object> arrived) {
        SoundPlayer::Instance->PlayOneShot(SoundName::MoveCollect);
        FruitExtensionUtil::DePool(arrived);
        CountNow(count);
    });
}

} // namespace

void SpecialMovementCollect::MoveCommonSpecialCandy(Vec2 start, ComonSpecialCandyType type) {
    CountAt(GoalUtils::GetComonSpecialCandyPosition(type), start,
            [type](GameState& state) { state.AddComonSpecialCandy(type); });
}

void SpecialMovementCollect::MoveMatchSpecialCandy(Vec2 start, MatchSpecialCandyGoalType type) {
    CountAt(GoalUtils::GetMatchSpecialCandyPosition(type), start,
            [type](GameState& state) { state.AddMatchedSpecialCandy(type); });
}
