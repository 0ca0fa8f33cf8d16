#pragma once

#include "platform/audio/Audio.h"
#include "scenes/BaseScene.h"

namespace Cordale::Game::Scenes {

/// The home screen's controller.
class HomeScene : public BaseScene {
    void OnFirstRun() override;
};

} // namespace Cordale::Game::Scenes

/// Starts its tune when its scene opens.
class HomeSceneBackgroundMusic : public Component {
public:
    AudioClip clip;

private:
    void OnFirstRun() override;
};

/// Gives buttons a music change to call; the scenes choose their own tunes, so it does nothing.
class TransitionBackgroundMusic : public Component {
public:
    static void TransitionMusic() {}
};
