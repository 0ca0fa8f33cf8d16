#pragma once

#include "board/model/pieces/StripeDirection.h"
#include "platform/objects/Object.h"

/// A line sweep: two arms that run apart and clear the cells they enter.
class StripFxMove : public Component {
public:
    /// The arms, each with a `ClearWithPhysic`.
    Ref<Object> fx1, fx2;
    StripeDirection direction = StripeDirection::Horizontal;
    float moveTime = 1.5f;

    /// Starts a sweep from a cell. It counts in the board's `PhysicMoveCount` until it is over.
    static void Launch(Ref<GameBoard> board, StripeDirection direction, Vec2i cell, int damage);

    /// The points that each candy it clears is worth.
    void SetDamage(int damage);

private:
    void OnActivate() override;
    void Finish();
};
