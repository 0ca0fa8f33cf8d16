#pragma once

#include "platform/objects/Template.h"
#include "scenes/Popup.h"

namespace Cordale::Game::Popups {

/// Shows a level's goals for a moment as it starts, and then opens the board to the player.
class LevelGoalsPopup : public Popup {
public:
    Ref<Object> goalGroup;
    Template goalItemPrefab;
    Ref<Object> bossPanel, pvpBossPanel, collectPanel, teddyPanel, collectShapePanel, hoangTuEchPanel;

    void SetGoals(const Level& level);
    Routine AutoKill();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    Ref<Object> PanelFor(const Level& level) const;
};

} // namespace Cordale::Game::Popups
