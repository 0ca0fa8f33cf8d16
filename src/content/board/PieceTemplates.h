#pragma once

#include "board/model/level/Enums.h"

/// The pieces, and what the board is dressed with.
namespace PieceTemplates {

void BuildCandy(Ref<Object> root);
void BuildStripedCandy(Ref<Object> root);
void BuildWrappedCandy(Ref<Object> root);
void BuildColorBomb(Ref<Object> root);
void BuildCounterBomb(Ref<Object> root, CandyColor color);
void BuildMonkey(Ref<Object> root);
void BuildBringDownItem(Ref<Object> root);
void BuildBug(Ref<Object> root);
void BuildChocolate(Ref<Object> root);
void BuildUnbreakable(Ref<Object> root);
void BuildRocket(Ref<Object> root);
void BuildBeeHouse(Ref<Object> root);

void BuildCell(Ref<Object> root);
void BuildColumnMask(Ref<Object> root);
void BuildPortal(Ref<Object> root);
void BuildWater(Ref<Object> root);
void BuildBringDownExit(Ref<Object> root);

/// Gives an object what every piece needs to be found by the pointer.
void MakeTouchable(Ref<Object> root);

} // namespace PieceTemplates
