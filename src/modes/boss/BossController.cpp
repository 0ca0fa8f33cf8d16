/*
 * Runs a boss's health, clips and mallet. AddDamage only stores damage; AppearHitItem brings up
 * the mallet and its glow, and HitToBoss starts the swing. The mallet's OnHitEvent then calls
 * ApplyHitDamage, which takes the stored sum off the health and picks the next clip. SetUp must
 * come first in a fight, since health starts at 0 and counts as dead.
 */
#include "modes/boss/BossController.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "foundation/sound/SoundPlayer.h"
#include "modes/boss/DamageBossText.h"
#include "modes/boss/HitItemController.h"
#include "platform/animation/Rig.h"
#include "platform/core/Random.h"
#include "platform/draw/Particles.h"

#include <algorithm>

namespace {
/// From the boss's feet.
constexpr Vec2 DAMAGE_TEXT_PLACE{0, 250};
} // namespace

void BossController::OnFirstRun() {
    Get<Rig>()->Queue(idleAni, Repeat::Loop);
    Get<Rig>()->onComplete.Subscribe(this, &BossController::OnClipComplete);
    hitItemController->OnHitEvent.Subscribe(this, &BossController::ApplyHitDamage);
}

void BossController::SetUp(const Boss& boss) {
    currentHealth = maxHealth = boss.MaxHealth;
    IsInGame = true;
}

void BossController::ForSelevelLevel() {
    hitItemController->object->SetActive(false);
    isMapSelect = true;
}

bool BossController::IsLowHealth() const {
    // Strictly below half: with a maximum of 10, a health of 5 is not low and 4 is. A preview
    // never counts as low.
    return !isMapSelect && static_cast<float>(currentHealth) < LOW_HEALTH_PIVOT * static_cast<float>(maxHealth);
}

bool BossController::AppearHitItem() {
    if (isAppeared || IsDead()) return false;
    // Stays set until HitToBoss, so later items of the same volley do not bring the mallet up
    // again.
    isAppeared = true;
    appearParitcle->Play();
    hitItemController->Appear();
    impactFx = Lease(FxPool::Show(FxPool::Instance->glowToolBossPool, moveItemPos->Position()));
    return true;
}

void BossController::HitToBoss() {
    // With nothing stored there is no swing, and a mallet already shown stays up.
    if (IsDead() || storeDamage <= 0) return;
    isAppeared = false;
    hitItemController->Hit();
    FruitExtensionUtil::DePool(impactFx.Get());
}

void BossController::ApplyHitDamage() {
    // A restart may have replaced this boss earlier in the frame.
    if (GameBoard::Instance->currentBoss.Get() != this) return;
    SoundPlayer::Instance->PlayOneShot(SoundName::HitBoss);
    const Vec2 overhead = object->LocalToWorld() * DAMAGE_TEXT_PLACE;
    FxPool::Show(FxPool::Instance->damageBossTextPool, overhead)->Get<DamageBossText>()->SetText(storeDamage);
    // The text above shows the full sum even when less health is left: 5 damage against 3 health
    // reads 5 and leaves 0. Health must change before the idle is chosen, so that a hit which
    // takes it below half leads to the low idle.
    currentHealth = std::max(0, currentHealth - storeDamage);
    storeDamage = 0;
    if (IsDead()) {
        PlayLoseAnimation();
    } else {
        BeHitAnimation();
        JointIdleAnimation();
    }
    GameBoard::Instance->UpdateBossHealthBar();
}

void BossController::OnClipComplete(const std::string& clip) {
    // The plain idle already loops from OnFirstRun, so it counts only once the boss is set up for
    // a fight or a preview.
    const bool wasIdling = clip == idelLowAni || (clip == idleAni && (IsInGame || isMapSelect));
    if (wasIdling && Random::Value() < GESTURE_RATE && !IsLowHealth()) {
        PlayGestureAnimation();
        JointIdleAnimation();
    }
}

void BossController::PlayWinAnimation() {
    SoundPlayer::Instance->PlayOneShot(BossWinSound);
    Get<Rig>()->Play(winIdle, Repeat::Loop);
}

void BossController::PlayLoseAnimation() {
    SoundPlayer::Instance->PlayOneShot(BossLoseSound);
    Get<Rig>()->Play(loseAni, Repeat::Loop);
}

void BossController::BeHitAnimation() { Get<Rig>()->Play(hitAni); }

void BossController::JointIdleAnimation() { Get<Rig>()->Queue(IsLowHealth() ? idelLowAni : idleAni, Repeat::Loop); }

void BossController::PlayGestureAnimation() {
    // One draw picks both clip and sound, so they belong together.
    const bool first = Random::Value() < 0.5f;
    Get<Rig>()->Play(first ? gesture01 : gesture02);
    SoundPlayer::Instance->PlayOneShot(first ? GestureSound1 : GestureSound2);
}
