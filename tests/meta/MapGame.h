#pragma once

#include "foundation/GameSetting.h"
#include "platform/objects/SceneLoader.h"
#include "support/TestGame.h"
#include "tutorial/CollectQuestTutorialController.h"

/// A game whose player has come to `nextLevel` and has been through the map's tutorial.
class MapGame : public TestGame {
public:
    explicit MapGame(int nextLevel = 1) {
        Set(GameSetting::NEXT_LEVEL_KEY, nextLevel);
        Set(CollectQuestTutorialController::Key, 1);
    }

    void Visit(const char* scene = "LevelScene") {
        Wait(5);
        SceneLoader::Load(scene);
        Wait(1);
    }
    /// Taps, and waits for whatever that sets moving.
    void Use(const std::string& controlName) {
        Tap(controlName);
        Wait(2);
    }
};
