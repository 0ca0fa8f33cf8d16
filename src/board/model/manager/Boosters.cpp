/*
 * Passes the use of a booster on to the shared `BoosterController`: shovel and bulldozer with the
 * chosen cell, the blender with the board alone.
 */
#include "board/model/manager/Boosters.h"

#include "scenes/boosters/BoosterController.h"

namespace Cordale::Game::Common {

void ShovelBooster::Resolve(Ref<GameBoard> board, int x, int y) { BoosterController::Instance->Shovel(board, x, y); }

void BulldozerBooster::Resolve(Ref<GameBoard> board, int x, int y) {
    BoosterController::Instance->Bulldozer(board, x, y);
}

void BlenderBooster::Resolve(Ref<GameBoard> board, int /*x*/, int /*y*/) {
    BoosterController::Instance->MiniTwister(board);
}

} // namespace Cordale::Game::Common
