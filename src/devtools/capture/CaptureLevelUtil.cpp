#include "devtools/capture/CaptureLevelUtil.h"

#include "board/engine/GameBoard.h"
#include "board/model/elements/WaterFollowPath.h"
#include "devtools/capture/Photograph.h"
#include "foundation/FileUtils.h"
#include "modes/frog/DrawLoveFrogPath.h"
#include "scenes/GameScene.h"
#include "tutorial/TutorialController.h"

namespace {

constexpr float PAUSE_AFTER_PICTURE = 0.2f;

void UncoverBoard() {
    TutorialController::Instance->AbandonTutorial();
    GameScene::Instance->ClearAllPopup();
}

/// The game draws a level's paths once for its scene, since it never changes levels within one.
void RedrawFixedPaths() {
    for (const Ref<Object> piece : DrawLoveFrogPath::Instance->object->Children()) piece->Destroy();
    for (const auto water : Object::FindAll<WaterSkin>()) water->object->Destroy();
    GameBoard::Instance->InitGame();
}

} // namespace

Routine CaptureLevelUtil::CaptureLevels() {
    for (int level = startLevel; level <= endLevel; ++level) {
        UncoverBoard();
        GameBoard::Instance->LoadLevelObjects(FileUtils::LoadLevelFile(level));
        RedrawFixedPaths();
        co_await Seconds(duration);
        Photograph(path / (std::to_string(level) + ".png"));
        co_await Seconds(PAUSE_AFTER_PICTURE);
    }
}
