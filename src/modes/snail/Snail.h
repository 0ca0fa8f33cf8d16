#pragma once

#include "board/model/level/Enums.h"
#include "modes/FixedPiece.h"

#include <string>
#include <vector>

/// The clips and skins of a snail, on the object of its rig.
class SnailAnimation : public Component {
public:
    std::string idleAni, moveAni, winAnimation, laclacAni, waitJump;

    void SetSkin(CandyColor shownColor);
    void SetFlipX(bool flip);
    void DoWaitAnimationThenJump();
    void DoMoveAnimation();
    void DoDelineSwapAnimation();
    void DoWinAnimation();

private:
    void OnActivate() override;
};

/// A piece that climbs when its colour is matched beside it, and sinks when it is left alone. `SnailMode` moves it.
class Snail : public FixedPiece, public IDelinceSwap {
public:
    static constexpr int TurnForDown = 3;

    Ref<SnailAnimation> snailAni;
    CandyColor color = CandyColor::Blue;
    /// The player's matches since it last moved.
    int NoMoveCounter = 0;
    /// It is awake, and climbs at the snails' next turn.
    bool moveTriggered = false;
    bool isCollected = false;

    void SetSkin(CandyColor shownColor);
    void TriggerMove();
    void Delince() override;

private:
    void OnActivate() override;
};

/// Makes a collected snail stroll to and fro above the board.
class UISnail : public Component {
public:
    /// How far it goes from the screen's middle line.
    float Range = 5;
    float velocity = 5;
    std::vector<std::string> moveAnimations;
    Ref<Rig> skeletonAnimation;

    /// The snail has arrived.
    void Init();
    void StartMove();
    void StopMove();

    // For trying its looks
    void TestFlipFalse();
    void TestFlipTrue();
    void Print() const;

private:
    void OnDeactivate() override { StopMove(); }
};
