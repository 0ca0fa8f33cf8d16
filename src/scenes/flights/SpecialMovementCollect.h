#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"

/// Counts the special candies and combinations that go off. While a goal asks for one, a marker flies to that goal
/// and the count waits for it.
class SpecialMovementCollect : public Component {
public:
    static inline Ref<SpecialMovementCollect> Instance;

    void MoveCommonSpecialCandy(Vec2 start, ComonSpecialCandyType type);
    void MoveMatchSpecialCandy(Vec2 start, MatchSpecialCandyGoalType type);

private:
    void OnCreate() override { Instance = this; }
};
