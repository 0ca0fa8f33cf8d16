/*
 * Sets up the level map and opens levels from it. `OnStart` locks scrolling, finds the button to
 * show, scrolls to it, and then either places the avatar there or walks it over from the level
 * just won. Both ways end by unlocking the scroll view. Level buttons and the finished walk meet
 * in `OpenLevel`, which checks the level file before any start popup appears.
 * `GameSetting::canOpenStartGamePopUp` is shared with the buttons and holds their presses back
 * while an automatic opening is due.
 */
#include "scenes/map/LevelScene.h"

#include "board/model/level/Level.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/FileUtils.h"
#include "foundation/GameSetting.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ScrollView.h"
#include "scenes/map/LevelButton.h"
#include "scenes/popups/AlertPopup.h"
#include "scenes/popups/StartGamePopup.h"
#include "services/MyFirebase.h"

namespace {

constexpr float PAUSE_AROUND_WALK = 0.5f;

/// In the space of the scrolled content, so that it holds wherever the map has scrolled to.
Vec2 StandPointOn(Ref<LevelButton> button) {
    return button->object->LocalPosition() + Vec2(0, 0.5f * Screen::PIXELS_PER_UNIT);
}

// Loads the whole file and drops the result, because only the attempt shows whether it can be
// read. The reason for a failure goes to the log, and the player sees just the alert.
bool CanBePlayed(int level) {
    try {
        FileUtils::LoadLevelFile(level);
        return true;
    } catch (const std::exception& fault) {
        Log::Notice(fault.what());
        return false;
    }
}

} // namespace

void LevelScene::OnCreate() {
    // The last visit may have been left in the middle of the avatar's walk.
    GameSetting::canOpenStartGamePopUp = true;
}

void LevelScene::OnFirstRun() { MyFirebase::Instance->SendLogEvent(MyFirebase::OPEN_MAP_SCENE); }

void LevelScene::OnStart() {
    // Every way out of this method must unlock scrolling again: the early return, the plain
    // placement, and the callback at the end of the walk.
    DisableScrollView();
    SoundManager::instance->SetBackgroundMusic(levelSelectClip);
    const Ref<LevelAvatar> avatar = avatarPrefab.Instantiate(scrollView)->Get<LevelAvatar>();
    const Ref<LevelButton> current = CurrentButton();
    if (!current) {
        EnableScrollView();
        return;
    }
    SetScrollViewAtButton(current);

    // The exchange stands first in the condition below, so the flag is cleared even if the other
    // tests fail, and one win is walked at most once.
    PuzzleMatchManager& manager = *PuzzleMatchManager::Instance;
    // After the last level there is nowhere to walk to, and nothing to open.
    const bool hasWonLevel = std::exchange(manager.unlockedNextLevel, false) && manager.lastSelectLevel &&
                             current->numLevel == GameSetting::NextLevel();
    // A won level without a button on this map gives an empty reference, and the avatar is then
    // simply placed on the current button.
    if (const Ref<LevelButton> previous = hasWonLevel ? GetLevelButton(manager.lastSelectLevel->id) : nullptr) {
        WalkAvatar(avatar, previous, current);
    } else {
        avatar->object->SetLocalPosition(StandPointOn(current));
        avatar->StartFloatingAnimation();
        EnableScrollView();
    }
}

void LevelScene::WalkAvatar(Ref<LevelAvatar> avatar, Ref<LevelButton> from, Ref<LevelButton> to) {
    avatar->object->SetLocalPosition(StandPointOn(from));
    // With the default walking time of 0.64 seconds, the avatar arrives after 1.14 seconds and an
    // automatic opening follows at 1.64. Floating starts only on arrival, since it also moves the
    // avatar and would disturb the walk.
    const Sequence walk = Sequence(avatar)
                              .AppendInterval(PAUSE_AROUND_WALK)
                              .Append(Tweens::LocalMove(avatar->object, StandPointOn(to), moveAvatarToNextLevelTime))
                              .AppendCallback([this, avatar] {
                                  avatar->StartFloatingAnimation();
                                  EnableScrollView();
                              })
                              .AppendInterval(PAUSE_AROUND_WALK);
    // The request is used up here, so it opens one level only. Until that popup comes, the flag
    // keeps a press on a button from opening another; `ShowAlert` gives it back if the level turns
    // out to be unplayable.
    if (std::exchange(*GameSetting::automaticOpenStartGamePopUp, false)) {
        GameSetting::canOpenStartGamePopUp = false;
        walk.AppendCallback([this, to] { OpenLevel(to->numLevel); });
    }
}

void LevelScene::OpenLevel(int level) {
    // A missing file is tested first, so that it gets its own message and is not reported as
    // damaged.
    if (!FileUtils::FileExists(FileUtils::LevelPath(level))) {
        ShowAlert("This level does not exist.");
    } else if (!CanBePlayed(level)) {
        ShowAlert("This level is damaged and cannot be played.");
    } else {
        OpenPopup<StartGamePopup>("Popups/StartGamePopup",
                                  [level](Ref<StartGamePopup> popup) { popup->LoadLevelData(level); });
    }
}

void LevelScene::ShowAlert(const std::string& text) {
    // No start popup is coming that would give the level buttons back.
    GameSetting::canOpenStartGamePopUp = true;
    OpenPopup<AlertPopup>("Popups/AlertPopup", [text](Ref<AlertPopup> alert) { alert->SetText(text); });
}

Ref<LevelButton> LevelScene::GetLevelButton(int level) const {
    for (const Ref<LevelButton> button : scrollView->AllInChildren<LevelButton>()) {
        if (button->numLevel == level) return button;
    }
    return {};
}

// Takes the highest number that is not above the next level, in whatever order the buttons come.
// With buttons up to 150 and a next level of 151 it returns 150. It is empty if no button
// qualifies.
Ref<LevelButton> LevelScene::CurrentButton() const {
    const int next = GameSetting::NextLevel();
    Ref<LevelButton> current;
    for (const Ref<LevelButton> button : scrollView->AllInChildren<LevelButton>()) {
        if (button->numLevel <= next && (!current || button->numLevel > current->numLevel)) current = button;
    }
    return current;
}

// Both positions are brought into the scroll view's own space, so the result does not depend on
// how far the map has scrolled. A target 1400 units above the content's origin with an offset of
// 200 gives -1200.
float LevelScene::ContentYToShow(Ref<Object> target, float offset) const {
    const Affine view = scrollRect->object->LocalToWorld();
    return view.Unmap(scrollView->Position()).y - view.Unmap(target->Position()).y + offset;
}

void LevelScene::SetScrollViewAtButton(Ref<LevelButton> levelButton) {
    const Vec2 now = scrollView->AnchoredPosition();
    const float y = ContentYToShow(levelButton->object, scrollOffsetY);
    // A lower y moves the content down and brings later levels into view. A button near the start
    // may ask for a higher y than the present one, and the map then stays put.
    if (y < now.y) scrollView->SetAnchoredPosition({now.x, y});
}

void LevelScene::MoveToTarget(Ref<Object> target) {
    // Leftover momentum would carry the map away from the target again. Unlike
    // `SetScrollViewAtButton`, this method moves in both directions.
    scrollRect->StopMovement();
    scrollView->SetAnchoredPosition({scrollView->AnchoredPosition().x, ContentYToShow(target, GiftBoxOffset)});
}

void LevelScene::EnableScrollView() { scrollRect->interactable = true; }

void LevelScene::DisableScrollView() {
    scrollRect->interactable = false;
    // Refusing new input does not end a scroll already under way, so that is stopped separately.
    scrollRect->StopMovement();
}
