/*
 * Draws a level button once, by comparing its number with the next level to play, and passes a
 * press on to the map scene. Below the next level a button is played and shows stars, at it the
 * button is current and shines, and above it the button is locked. The avatar's bobbing is
 * separate and runs only after it has been started.
 */
#include "scenes/map/LevelButton.h"

#include "foundation/GameSetting.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"
#include "scenes/map/LevelScene.h"
#include "scenes/map/StarSystem.h"

#include <cmath>

int LevelButton::GetNextLevel() { return GameSetting::NextLevel(); }

// Both texts get the number, since `OnFirstRun` shows just one of them.
void LevelButton::UpdateText() { numLevelTextBlue->text = numLevelTextBlack->text = std::to_string(numLevel); }

void LevelButton::OnFirstRun() {
    UpdateText();
    const int next = GetNextLevel();
    numLevelTextBlue->object->SetActive(numLevel <= next);
    numLevelTextBlack->object->SetActive(numLevel > next);
    shineAnimation->SetActive(numLevel == next);
    for (const Ref<Object> star : {star1, star2, star3}) star->SetActive(numLevel < next);

    if (numLevel == next) {
        ShowPicture(currentButtonSprite, bossCurrentButtonSprite);
    } else if (numLevel < next) {
        ShowPicture(playedButtonSprite, bossPlayedButtonSprite);
        ShowStars(StarSystem::StarsOfLevel(numLevel));
    } else {
        ShowPicture(lockedButtonSprite, bossLockedButtonSprite);
    }
}

// Every tenth level takes the boss picture, so 10 and 20 do and 15 does not. The size is set again
// after each change of sprite because the pictures need not be equally large.
void LevelButton::ShowPicture(const Sprite& plain, const Sprite& boss) {
    buttonImage->sprite = IsBossLevel() ? boss : plain;
    buttonImage->SetNativeSize();
}

// Stars start out lit, and the ones not earned are replaced: a result of 1 leaves the first and
// dims the second and third.
void LevelButton::ShowStars(int stars) {
    if (stars < 0) return;
    if (stars < 1) star1->Get<Image>()->sprite = disableStarSprite1;
    if (stars < 2) star2->Get<Image>()->sprite = disableStarSprite2;
    if (stars < 3) star3->Get<Image>()->sprite = disableStarSprite3;
}

void LevelButton::OnButtonPressed() {
    // A locked boss level shows a different sprite and is turned away by its number in the next
    // check.
    if (buttonImage->sprite == lockedButtonSprite) return;
    if (!GameSetting::canOpenStartGamePopUp || numLevel > GetNextLevel()) return;
    const Ref<LevelScene> scene = object->GetInParents<LevelScene>();
    // A click comes a moment after its tap, by when a tap on another button may have opened a popup.
    if (scene && scene->currentPopups.empty()) scene->OpenLevel(numLevel);
}

void LevelAvatar::OnFrame() {
    if (!floating) return;
    constexpr float BOB_PER_FRAME = 0.002f * Screen::PIXELS_PER_UNIT;
    // The sine is a step added to the current position, so the bobbing begins wherever the avatar
    // was put. Its time runs at double speed, which makes a full cycle last about 3.14 seconds.
    const float rise = BOB_PER_FRAME * std::sin(runningTime + Time::Delta());
    object->SetAnchoredPosition(object->AnchoredPosition() + Vec2(0, rise));
    runningTime += 2 * Time::Delta();
}
