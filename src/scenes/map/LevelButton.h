#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

namespace Cordale::Game::UI {

/// One level on the map: locked, current, or played with its stars.
class LevelButton : public Component {
public:
    int numLevel = 0;
    Sprite currentButtonSprite, bossCurrentButtonSprite;
    Sprite playedButtonSprite, bossPlayedButtonSprite;
    Sprite lockedButtonSprite, bossLockedButtonSprite;
    Sprite disableStarSprite1, disableStarSprite2, disableStarSprite3;
    Ref<Image> buttonImage;
    /// The number of a level that can be played, and of a locked one.
    Ref<Text> numLevelTextBlue, numLevelTextBlack;
    Ref<Object> star1, star2, star3;
    Ref<Object> shineAnimation;

    bool IsBossLevel() const { return numLevel % 10 == 0; }
    static int GetNextLevel();
    void UpdateText();
    void OnButtonPressed();

private:
    void OnFirstRun() override;
    void ShowPicture(const Sprite& plain, const Sprite& boss);
    void ShowStars(int stars);
};

/// The player's marker on the map.
class LevelAvatar : public Component {
public:
    bool floating = false;

    void StartFloatingAnimation() { floating = true; }

private:
    void OnFrame() override;

    float runningTime = 0;
};

} // namespace Cordale::Game::UI
