#pragma once

#include "scenes/Popup.h"

namespace Cordale::Game::Popups {

/// Base of the popups that show a level's result.
class EndGamePopup : public Popup {
public:
    Ref<Text> levelText, scoreText;

    void SetLevel(int level);
    void SetScore(int score);
    void OnReplayButtonPressed();
};

/// Shows the stars and scores of a won level and leads back to the map.
class WinPopup : public EndGamePopup {
public:
    Ref<Image> star1, star2, star3;
    Ref<Text> bestScoreText;
    Ref<SceneTransition> transition;

    void SetStars(int stars);
    void SetBest(int best);
    /// Leaves by way of the rate prompt or an interstitial, when one is due.
    void NextButtonClicked();
    void PerformEndWin();
    void RatePopup_OnRatePopupClicked() { PerformEndWin(); }

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Cordale::Game::Popups
