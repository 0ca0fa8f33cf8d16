#pragma once

#include "board/model/factories/CandyData.h"

/// The looks of the candy colours, for the game manager.
CandyData MakeCandyData();

/// Adds the piece factory and the effect factory with their pools. The game manager must be added too.
void AddFactories(Ref<Object> managers);

/// Adds what the board's own object carries besides the board: the moving floors, their water, and the flights of
/// special candies to their goals.
void AddBoardHelpers(Ref<Object> boardObject);
