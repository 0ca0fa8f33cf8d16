/*
 * Takes the running game scene through a range of levels and saves a picture of each. For every
 * level the routine first clears the tutorial and popups, then swaps the level in place, waits and
 * photographs. It works through the scene's singletons, so a game scene has to be loaded before it
 * starts.
 */
#include "devtools/capture/CaptureLevelUtil.h"

#include "board/engine/GameBoard.h"
#include "board/model/elements/WaterFollowPath.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "devtools/capture/Photograph.h"
#include "foundation/FileUtils.h"
#include "modes/frog/DrawLoveFrogPath.h"
#include "modes/frog/FrogModeController.h"
#include "scenes/GameScene.h"
#include "scenes/hud/GameUi.h"
#include "tutorial/TutorialController.h"

namespace {

constexpr float PAUSE_AFTER_PICTURE = 0.2f;

void UncoverBoard() {
    TutorialController::Instance->AbandonTutorial();
    GameScene::Instance->ClearAllPopup();
}

/// The game never changes levels within one scene, so the board alone would leave parts of the last one standing.
void BuildInPlace(int level) {
    const Ref<GameBoard> board = GameBoard::Instance;
    for (const Ref<Object> piece : DrawLoveFrogPath::Instance->object->Children()) piece->Destroy();
    for (const auto water : Object::FindAll<WaterSkin>()) water->object->Destroy();
    // Set before the HUD and the frog controller are refreshed, since neither call below is handed
    // the level.
    PuzzleMatchManager::Instance->lastSelectLevel = FileUtils::LoadLevelFile(level);
    board->gameUi->ResetForSelectedLevel();
    FrogModeController::Instance->ShowIfLevelHasFrog();
    board->LoadLevelObjects(FileUtils::LoadLevelFile(level));
    board->InitGame();
}

} // namespace

Routine CaptureLevelUtil::CaptureLevels() {
    // A start of 5 and an end of 7 give 5.png, 6.png and 7.png; an end below the start gives
    // nothing. A picture that throws ends the loop, so the later levels are not taken.
    for (int level = startLevel; level <= endLevel; ++level) {
        UncoverBoard();
        BuildInPlace(level);
        co_await Seconds(duration);
        Photograph(path / (std::to_string(level) + ".png"));
        co_await Seconds(PAUSE_AFTER_PICTURE);
    }
}
