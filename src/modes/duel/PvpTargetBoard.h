#pragma once

#include "board/model/level/Goals.h"
#include "platform/objects/Object.h"

/// Shows how many candies each side of a duel still needs.
class PvpTargetBoard : public Component {
public:
    /// Before the board, which hides it on other levels.
    static constexpr int ScriptOrder = -10000;
    static inline Ref<PvpTargetBoard> Instance;

    Ref<Text> playerTargetText, bossTargetText;
    /// Where each side's candies fly.
    Ref<Image> playerCandyImage, bossCandyImage;
    Ref<Image> playerTick, bossTick;

    /// Takes the colours as they are shown.
    void Setup(CandyColor playerColor, CandyColor bossColor, const BossPvPGoal& goal);
    void DisplayTargetPlayer(int left);
    void DisplayTargetBoss(int left);

private:
    void OnCreate() override { Instance = this; }
};
