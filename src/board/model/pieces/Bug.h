#pragma once

#include "board/model/pieces/SpecialBlock.h"

#include <string>

namespace Cordale::Game::Common {

/// A block that takes up to three hits and then flies off to its goal.
class Bug : public SpecialBlock {
public:
    Bug() : SpecialBlock(SpecialBlockType::Bug) {}

    Ref<Rig> skeAni;
    std::string idle1Ani, idle2Ani, idle3Ani, hit2Ani, hit3Ani, flyAni;

    void SetHealth(int hits);
    /// Hits that follow one another within a tenth of a second count as one.
    void TakeDamage();
    bool IsDead() const { return health <= 0; }
    /// Tilts the bug for its flight to `target`.
    void StartFly(Ref<Object> target);
    void LookAtTarget();

private:
    void OnActivate() override;

    int health = 0;
    bool canTakeDamage = true;
    Ref<Object> endMove;
};

} // namespace Cordale::Game::Common
