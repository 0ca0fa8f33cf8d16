/*
 * Picks a pair of sprites by the goals of the level last selected and puts them on the top bar.
 * That level must be set before this component is created, as `OnCreate` reads it.
 */
#include "scenes/hud/TopHubUIController.h"

#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "platform/ui/Image.h"

void TopHubUIController::OnCreate() { SetUI(ThemeFor(*PuzzleMatchManager::Instance->lastSelectLevel)); }

// The first match wins, so the order is a ranking: a level with both `KillBossGoal` and
// `CollectShapeGoal` gets `bossTheme`. A level with none of these goals gets `collectTheme`.
const TopHubUIController::BackgroundTheme& TopHubUIController::ThemeFor(const Level& level) const {
    if (level.ContainGoal<KillBossGoal>()) return bossTheme;
    if (level.ContainGoal<HoangTuEchGoal>()) return frogTheme;
    if (level.ContainGoal<KillNewBoss1Goal>()) return newboss1Theme;
    if (level.ContainGoal<KillNewBoss2Goal>()) return newboss2Theme;
    if (level.ContainGoal<BossPvPGoal>()) return pvpBossTheme;
    if (level.ContainGoal<CollectShapeGoal>()) return collectShapeTheme;
    if (level.ContainGoal<CollectAllTeddiesGoal>()) return teddyTheme;
    return collectTheme;
}

void TopHubUIController::SetUI(const BackgroundTheme& theme) {
    topHubImage->sprite = theme.topHub;
    topHubBackground->sprite = theme.topBackground;
}
