#pragma once

#include "board/model/pieces/StripeDirection.h"
#include "platform/objects/Object.h"

namespace Cordale::Game::Common {

/// Clears each cell that the trigger box of its object enters.
class ClearWithPhysic : public Component {
public:
    StripeDirection direction = StripeDirection::Horizontal;
    /// The points that each candy it clears is worth.
    int Damage = 100;

    /// Switches a box off.
    static void Collect(Ref<BoxCollider> collider);

private:
    void OnContact(Ref<BoxCollider> other) override;
};

/// Marks the axe that the axe boss throws along a row.
class Axe : public Component {
public:
    float Speed = 30;
};

} // namespace Cordale::Game::Common
