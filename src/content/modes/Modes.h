#pragma once

#include "board/model/level/Enums.h"
#include "platform/core/Math.h"
#include "platform/objects/Template.h"

struct GameSceneParts;

/// Adds the panels and helpers of the bosses, the duel, the frog and the snails, and wires them into the board.
void AddModes(const GameSceneParts& parts);

// The characters, for a canvas. Each has its origin between its feet and is about 300 pixels high.

Template ClassicBossTemplate(BossType type);
Template AxeBossTemplate();
Template ParrotTemplate();
Template DuelOpponentTemplate();
Template DuelPlayerTemplate();

/// The head of the duel's opponent, in the skin that it has in this play.
void AddOpponentPortrait(Ref<Object> parent, Vec2 size);

// Builders of pooled objects

void BuildSnail(Ref<Object> root);
void BuildFrog(Ref<Object> root);
void BuildFrogReward(Ref<Object> root);
void BuildDamageBossText(Ref<Object> root);
