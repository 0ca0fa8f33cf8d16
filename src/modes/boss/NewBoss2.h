#pragma once

#include "board/model/level/Goals.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <string>
#include <vector>

class NewBoss2Animation;

/// The parrot boss. Plain candies of its colour hurt it, and every third move it takes that colour off the board.
class NewBoss2 : public Component {
public:
    static constexpr int AttackRate = 3;

    Ref<NewBoss2Animation> bossAnimation;
    Ref<Image> collectImage;
    /// Where its candies fly.
    Ref<Object> bubble;
    Ref<Text> healthText;
    float focusRateTime = 0.15f;
    Template parrotFxPrefab;

    int Health = 0;
    /// It has attacked, and the player has not moved since.
    bool skilled = false;

    void SetUp(const KillNewBoss2Goal& goal);
    /// Moves left until the attack.
    int AttackCount() const { return attackCount; }
    /// Shows it too. It stops at 0.
    void SetAttackCount(int moves);
    /// Its colour as this play shows it.
    CandyColor RuntimeColor() const;
    void DisplayCurrentHealthBar();
    void TakeDamage(int damage);
    bool IsDead() const { return Health <= 0; }
    /// The attack. What it destroys counts for nothing.
    Routine IE_Skill();
    void GetDestroyCandies(Ref<GameBoard> board);
    void Win();

private:
    void OnDeactivate() override;

    Routine Snatch(Ref<GameBoard> board, Ref<Candy> candy);

    CandyColor color = CandyColor::Blue;
    int attackCount = AttackRate;
    std::vector<Ref<Candy>> candies;
    std::vector<Ref<Object>> fxList;
};

/// The clips of the parrot.
class NewBoss2Animation : public Component {
public:
    std::string idle, gesture1, gesture2, attack, lose, win, hit;
    float gestureRandomRate = 0.3f;

    void Attack();
    void AddIdle();
    void Hit();
    void Lose();
    void Win();

private:
    void OnFirstRun() override;

    void OnClipComplete(const std::string& clip);
};
