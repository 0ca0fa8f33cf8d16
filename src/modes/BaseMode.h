#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// Base of a mode that the board carries from level to level.
class BaseMode : public Component {
public:
    void SetReferences(Ref<GameBoard> levelBoard, Ref<GameUi> display, GameState& state, Ref<GameScene> scene) {
        board = levelBoard;
        gameUI = display;
        gameState = &state;
        gameScene = scene;
    }
    virtual void EndOfGravity(bool /*isplayMatched*/) {}

protected:
    Ref<GameBoard> board;
    Ref<GameUi> gameUI;
    Ref<GameScene> gameScene;
    /// The board's own.
    GameState* gameState = nullptr;
};
