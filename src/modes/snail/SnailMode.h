#pragma once

#include "foundation/Callbacks.h"
#include "modes/BaseMode.h"
#include "modes/snail/Snail.h"
#include "platform/tween/Tween.h"

#include <vector>

/// Runs the snails' turns and their panel. The level is won when the last snail has reached the top of its column.
class SnailMode : public BaseMode {
public:
    static inline Ref<SnailMode> Instance;

    /// Where collected snails land.
    Ref<Object> snailUIPos;
    Ref<Object> snailGoal, snailBoard, tickGo;
    Ref<Text> snailTargetText;
    float moveBoardTime = 0.8f;
    float moveBoardDelayTime = 1;

    /// Call it once the level's pieces stand.
    void ResetLevel();
    /// Those on the board, in grid order.
    static std::vector<Ref<Snail>> GetSnailsInGame();
    static bool isSnailCleared() { return GetSnailsInGame().empty(); }
    bool IsSnailInTop(Ref<Snail> snail) const;
    /// The snails' turn: the woken ones climb and the neglected ones sink.
    Routine IESnailJump(bool isPlayerMatch);
    /// Collects the snails that a moving floor has carried to the top.
    Routine IE_CollectSnails();
    /// Exchanges the pictures alone; the answer is the snail's tween.
    static Tween SwapSnail(Ref<Snail> snail, float duration, Ref<Object> other);
    void DisplaySnailBoard();

private:
    void OnCreate() override { Instance = this; }

    Routine Climb(Ref<Snail> snail);
    Routine Sink(Ref<Snail> snail);
    Tween ChangePlaces(Ref<Snail> snail, Ref<Object> other);
    void Collect(Ref<Snail> snail, bool cheerIfLast);
    void SlideBoardIn();

    std::vector<Ref<Snail>> snails;
};
