#pragma once

#include "scenes/Popup.h"

namespace Cordale::Game::Popups {

/// Offers more moves, for coins or a video, when a level's moves have run out.
class NoMovesOrTimePopup : public Popup {
public:
    Ref<Text> costText;
    Ref<GameScene> gameScene;

    void SetGameScene(Ref<GameScene> scene) { gameScene = scene; }
    void OnPlayButtonPressed();
    void OnVideoButtonPressed();
    void OnExitButtonPressed();
    void ContinueGame();
    /// Makes way for the shop, and comes back when that closes.
    void OpenCoinsPopup();

private:
    void OnFirstRun() override;

    int price = 0;
};

} // namespace Cordale::Game::Popups
