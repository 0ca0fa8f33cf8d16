#pragma once

struct GameSceneParts;

/// Adds the tutorial's runner, talk panel, dimming and hands to a game scene whose display has been built.
void AddTutorial(const GameSceneParts& parts);
