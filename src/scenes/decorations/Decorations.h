#pragma once

// Small components that bring scenery to life. Each acts alone and none holds game state.

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>
#include <vector>

/// Starts the loop of the rig on or below its object half a second late.
class SeaGullDelayAnim : public Component {
public:
    std::string anim;

private:
    void OnFirstRun() override;
};

/// Lets the title's rig settle into "idle" once its entrance, "animation", is over.
class TriggerTitleAnimation : public Component {
private:
    void OnCreate() override;
};

/// Carries its object once along a path, facing the way it goes.
class NhunNhun : public Component {
public:
    /// Points of the world.
    std::vector<Vec2> dotPath;

private:
    void OnFirstRun() override;
    void FaceForward();

    Vec2 lastPosition{0};
};

/// Loads rigs ahead of their first use, so that it does not stall a frame.
class FixLagSpine : public Component {
public:
    /// Resource paths.
    std::vector<std::string> skes;

private:
    void OnCreate() override;
};

namespace Cordale::Game::UI {

/// The sparkles of the girl's figure, for an event of her animation to set off.
class Girl : public Component {
public:
    Ref<ParticleEmitter> particles;

    void PlayParticles();
};

} // namespace Cordale::Game::UI
