#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Template.h"

/// Adds to the game scene all that the bosses, the duel, the frog and the snails need, and wires it into the board and
/// its `gameUi`, which must be set. `hud` is the display's canvas; the panels go on top of what it holds so far.
void AddModes(Ref<Object> scene, Ref<Object> hud, Ref<GameBoard> board);

// The characters, for a canvas. Each has its origin between its feet and is about 300 pixels high.

Template ClassicBossTemplate(BossType type);
Template AxeBossTemplate();
Template ParrotTemplate();
Template DuelOpponentTemplate();
Template DuelPlayerTemplate();

// Builders of pooled objects

void BuildSnail(Ref<Object> root);
void BuildFrog(Ref<Object> root);
void BuildFrogReward(Ref<Object> root);
void BuildDamageBossText(Ref<Object> root);
