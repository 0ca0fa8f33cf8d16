#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// Shows whose turn it is in a duel: that character grows and lights up, and the other shrinks and dims.
class PvpTurnSwitchController : public Component {
public:
    static constexpr float selecctScale = 1.1f;
    static constexpr float unSelectScale = 0.9f;
    static constexpr float timeForScale = 0.2f;

    Ref<Object> player, boss;

    void SetUp(Ref<Object> playerAvatar, Ref<Object> bossAvatar);
    /// Finds the two characters in the scene.
    void InitReferences();
    void SetTurnPlayer(bool isPlayerTurn);
    void SetTurnPlayer() { Select(player); }
    void SetTurnBoss() { SetTurnPlayer(false); }
    void DisplayBothPlayerAndBoss();
    /// Both lit and at their own size.
    void Reset();
    static void Select(Ref<Object> avatar);
    static void UnSelect(Ref<Object> avatar);
};
