#pragma once

// The meta-game's share of the scenes.

#include "foundation/Forward.h"

/// The persistent quest manager with its chains, the prompts' controllers and the flying coins.
void AddMetaManagers(Ref<Object> scene);
/// The map's quest and inbox panel, with the tutorial that introduces it and starts the map's opening.
void AddSidePanel(Ref<LevelScene> scene, Ref<Object> screen);
/// The notice of a new version, and the inbox's cleanup of old ones.
void AddVersionNotice(Ref<Object> scene);
/// The map's button that opens the wheel.
void AddWheelButton(Ref<LevelScene> scene, Ref<Object> screen);
/// The home screen's button for another game of ours.
void AddMoreGamesButton(Ref<Object> screen);
/// The star gift boxes beside the road of the map.
void AddGiftBoxes(Ref<LevelScene> scene, Ref<Object> trail);
