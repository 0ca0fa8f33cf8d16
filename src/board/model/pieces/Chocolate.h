#pragma once

#include "board/model/pieces/SpecialBlock.h"

#include <string>

namespace Cordale::Game::Common {

/// The block that spreads over the candies. One hit destroys it.
class Chocolate : public SpecialBlock {
public:
    Chocolate() : SpecialBlock(SpecialBlockType::Chocolate) {}

    Ref<Rig> skeAni;
    std::string idleAnimation, spawnAnimation, deadAnimation, eyeIdleAnimation;
    std::vector<std::string> eyeAnimations;

    /// Plays its death, at the end of which it returns to its pool by itself.
    void Dead();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnClipComplete(const std::string& clip);
    void MoveEyes();
};

} // namespace Cordale::Game::Common
