#pragma once

#include "platform/audio/Audio.h"
#include "platform/objects/Template.h"
#include "scenes/BaseScene.h"

class ScrollView;

namespace Cordale::Game::Scenes {

/// The level map's controller: it scrolls to the next level, stands the avatar on it, and after a first win walks the
/// avatar there and opens the level. A player who has won every level finds the avatar on the last one.
class LevelScene : public BaseScene {
public:
    Ref<ScrollView> scrollRect;
    /// The scrolled content, with the level buttons among its children.
    Ref<Object> scrollView;
    Template avatarPrefab;
    AudioClip levelSelectClip;
    float moveAvatarToNextLevelTime = 0.64f;
    /// How far above the lower edge a level button, and a gift box, comes to lie when the map scrolls to it.
    float scrollOffsetY = 200;
    float GiftBoxOffset = 1000;
    Ref<Object> TestGiftBox;

    /// Prepares the map. The quest tutorial calls it, at once or when it is over.
    void OnStart();
    Ref<LevelButton> GetLevelButton(int level) const;
    /// Opens the level's start popup, or an alert when its file is missing or cannot be played.
    void OpenLevel(int level);

    /// Only ever scrolls towards later levels.
    void SetScrollViewAtButton(Ref<LevelButton> levelButton);
    void MoveToTarget(Ref<Object> target);
    void TestMoveGiftBoxTest() { MoveToTarget(TestGiftBox); }
    void EnableScrollView();
    void DisableScrollView();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void WalkAvatar(Ref<LevelAvatar> avatar, Ref<LevelButton> from, Ref<LevelButton> to);
    /// The next level's button; once the road has been played to its end, the last level's.
    Ref<LevelButton> CurrentButton() const;
    void ShowAlert(const std::string& text);
    float ContentYToShow(Ref<Object> target, float offset) const;
};

} // namespace Cordale::Game::Scenes
