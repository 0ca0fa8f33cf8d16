#pragma once

#include "board/model/level/Level.h"
#include "foundation/Lease.h"

#include <string>

class HitItemController;

/// A classic boss. Boss items cleared on the board fly to it and are stored as damage, which its mallet deals in one
/// strike when the board has settled.
class BossController : public Component {
public:
    static constexpr float LOW_HEALTH_PIVOT = 0.5f;
    static constexpr float GESTURE_RATE = 0.4f;

    BossType bossType = BossType::None;
    std::string idleAni, idelLowAni, hitAni, winIdle, loseAni, gesture01, gesture02;
    std::string GestureSound1, GestureSound2, BossWinSound, BossLoseSound;
    Ref<ParticleEmitter> appearParitcle;
    /// Where boss items fly.
    Ref<Object> moveItemPos;
    Ref<HitItemController> hitItemController;

    int currentHealth = 0, maxHealth = 0;
    /// Collected and not yet dealt.
    int storeDamage = 0;

    void SetUp(const Boss& boss);
    /// Makes it the start popup's preview.
    void ForSelevelLevel();
    void AddDamage(int damage) { storeDamage += damage; }
    /// Shows the mallet, once for each volley; tells whether it did.
    bool AppearHitItem();
    /// Swings the mallet; the damage is dealt when it lands.
    void HitToBoss();
    bool IsDead() const { return currentHealth <= 0; }
    bool IsLowHealth() const;

    void PlayWinAnimation();
    void PlayLoseAnimation();
    void BeHitAnimation();
    void JointIdleAnimation();
    void PlayGestureAnimation();

private:
    void OnFirstRun() override;

    void OnClipComplete(const std::string& clip);
    void ApplyHitDamage();

    bool IsInGame = false;
    bool isMapSelect = false;
    bool isAppeared = false;
    /// The glow behind the mallet.
    Lease impactFx;
};
