/*
 * Answers questions about a level record by searching its goals and portals from the front.
 */
#include "board/model/level/Level.h"

namespace Cordale::Game::Common {

// Looks at all goals, unlike `GetFirstGoal`.
bool Level::isKillBossMode() const {
    return ContainGoal<KillBossGoal>() || ContainGoal<KillNewBoss1Goal>() || ContainGoal<KillNewBoss2Goal>() ||
           ContainGoal<BossPvPGoal>();
}

const TeleportData* Level::GetTeleport(int cellIndex) const {
    for (const TeleportData& teleport : teleports) {
        // With a width of 9, the cell (2, 1) has index 11.
        if (teleport.x + teleport.y * width == cellIndex) return &teleport;
    }
    return nullptr;
}

} // namespace Cordale::Game::Common
