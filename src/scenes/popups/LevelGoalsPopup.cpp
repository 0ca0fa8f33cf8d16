/*
 * Lists a level's collect goals, switches on the panel that suits the level, and after a fixed
 * wait closes itself and starts the game. `OnCreate` switches the panels off, so `SetGoals` has to
 * come after it.
 */
#include "scenes/popups/LevelGoalsPopup.h"

#include "board/model/level/Level.h"
#include "platform/core/Log.h"
#include "scenes/GameScene.h"
#include "scenes/hud/StartGoalItem.h"

namespace {
constexpr float GOALS_SHOWN_SECONDS = 2.4f;
}

void LevelGoalsPopup::OnCreate() {
    Popup::OnCreate();
    for (const Ref<Object> panel :
         {bossPanel, pvpBossPanel, collectPanel, teddyPanel, collectShapePanel, hoangTuEchPanel}) {
        panel->SetActive(false);
    }
}

void LevelGoalsPopup::OnFirstRun() {
    Popup::OnFirstRun();
    Start(AutoKill());
}

void LevelGoalsPopup::SetGoals(const Level& level) {
    Log::Info(std::string("HHH: ") + (level.ContainGoal<CollectShapeGoal>() ? "True" : "False"));
    for (const auto& goal : level.goals) {
        const auto* collect = goal->As<CollectGoal>();
        // Other kinds of goal get no item in the list; they can only affect the choice of panel.
        if (!collect) continue;
        // A biscuit goal takes its number from the level as a whole, so it is told apart before
        // the general count is asked for.
        const int number = goal->As<CollectAllBiscuitGoal>() ? CollectAllBiscuitGoal::GetNumber(level)
                                                             : collect->GetCollectNumber(level);
        goalItemPrefab.Instantiate(goalGroup)->Get<StartGoalItem>()->Show(collect->GetCollectItemSprite(), number,
                                                                          false);
    }
    PanelFor(level)->SetActive(true);
}

// The order decides when goals are mixed: a boss level that also has teddies gets `teddyPanel`.
// `collectPanel` is the fallback, so a level with none of these goals still has a panel.
Ref<Object> LevelGoalsPopup::PanelFor(const Level& level) const {
    if (level.ContainGoal<CollectAllTeddiesGoal>()) return teddyPanel;
    if (level.ContainGoal<BossPvPGoal>()) return pvpBossPanel;
    if (level.isKillBossMode()) return bossPanel;
    if (level.ContainGoal<HoangTuEchGoal>()) return hoangTuEchPanel;
    if (level.ContainGoal<CollectShapeGoal>()) return collectShapePanel;
    return collectPanel;
}

Routine LevelGoalsPopup::AutoKill() {
    co_await Seconds(GOALS_SHOWN_SECONDS);
    // A restart in this very frame has put a new goals popup in charge.
    if (object->IsDoomed()) co_return;
    Close();
    // Under a scene of another type the popup just closes.
    if (const Ref<GameScene> game = parentScene.As<GameScene>()) game->StartGame();
}
