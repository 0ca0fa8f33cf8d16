#pragma once

#include "board/model/level/Goals.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <string>

class NewBoss1Animation;

/// The axe boss. Candies of its colour hurt and stun it; after a move that did not, it throws an axe along a row.
class NewBoss1 : public Component {
public:
    /// Where an axe from the left starts, and how long it takes to the same place on the right.
    float TOOLSIZEX = -12;
    float ToolMoveDuration = 2;
    Ref<NewBoss1Animation> bossAnimation;
    Template axeToolPrefab;
    Ref<Object> buble;
    /// The icon in the bubble, where its candies fly.
    Ref<Image> collectCandy;
    Ref<Text> healthText;

    int health = 0;
    CandyColor takeDamageColor = CandyColor::Blue;
    bool takeDamageInTurn = false;
    /// Its attack is under way, so nothing hurts it. The board keeps this.
    bool isTurning = false;

    void SetUp(const KillNewBoss1Goal& goal);
    void TakeDamage(int damage);
    bool IsDead() const { return health <= 0; }
    void Dead();
    void ResetState();
    void Stun();
    void Win();
    /// Lights the row up and throws the axe; ends when the axe has left the board.
    Routine DestroyARow(int y);

private:
    void OnDeactivate() override;

    Routine ThrowAxe(float height, bool fromLeft);

    int maxHealth = 0;
    bool stunining = false;
    /// The one thrown last, until it is far off the screen.
    Ref<Object> axe;
};

/// The clips of the axe boss. Those of a fight play only while it has health.
class NewBoss1Animation : public Component {
public:
    float rateGesture1 = 0.2f, rateGestrue2 = 0.2f;
    std::string attack, hitMix, gesture1, gesture2, idle, stunidle, lose, win;

    void Attack();
    void AddIdle();
    void StunIdle();
    void HitMix();
    void ShowLose();
    void ShowWin();
    void Gesture1();
    void Gesture2();

private:
    void OnFirstRun() override;

    bool IsAlive() const;
    void OnClipComplete(const std::string& clip);
};
