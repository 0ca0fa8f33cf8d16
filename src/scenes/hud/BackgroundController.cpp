/*
 * Sets the background once, on creation, so the level must already be selected by then.
 */
#include "scenes/hud/BackgroundController.h"

#include "board/model/level/Level.h"
#include "board/model/level/LevelExtension.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/RandomPicks.h"
#include "platform/ui/Image.h"

void BackgroundController::OnCreate() {
    const Level& level = *PuzzleMatchManager::Instance->lastSelectLevel;
    const bool isCool = LevelExtension::isContainBiscuit(level) || LevelExtension::isCollectTeddy(level);
    // With a changeRate of 10 and 3 backgrounds, levels 1 to 10 take index 0, 11 to 20 take index
    // 1, and level 31 starts over, as 30 / 10 % 3 is 0.
    Get<Image>()->sprite = isCool ? ExtensionUtil::PickARandom(coolBackgrounds)
                                  : backgrounds[(level.id - 1) / changeRate % backgrounds.size()];
}
