/*
 * Wears a rocket down hit by hit and, on the last one, fires three shots. `Ignite` stops gravity
 * and plays the death clip, whose end starts the firing beats; the event in each beat comes back
 * through `OnActiveEvent` to `Fire`. The third beat takes the rocket off the board while shots may
 * still be flying. The shots therefore report to a shared `Volley`, which asks for gravity again
 * once all three are counted.
 */
#include "board/model/pieces/Rocket.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/pieces/ColorBomb.h"
#include "foundation/Geometry.h"
#include "foundation/Lease.h"
#include "foundation/RandomPicks.h"
#include "foundation/TaskUtil.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/quests/QuestSystem.h"
#include "platform/animation/Rig.h"

namespace Cordale::Game::Common {
namespace {

constexpr int FireNumber = 3;
constexpr float Velocity = 5;
constexpr float HIT_GUARD_TIME = 0.05f;
constexpr float RESUME_DELAY = 0.2f;
/// The rocket and its shots are drawn pointing up.
constexpr float NOSE_ANGLE = 90;

} // namespace

void RocketAnimation::SetIdle(int health) {
    // Any count other than 3 or 2 shows the last idle clip.
    skeletonAnimation->Play(health == 3 ? idle3 : health == 2 ? idle2 : idle1, Repeat::Loop);
}

void RocketAnimation::TakeDamageWithHelth3() {
    Log::Info("TakeDamageWithHelth3");
    skeletonAnimation->Play(from3to2);
    skeletonAnimation->Queue(idle2, Repeat::Loop);
}

void RocketAnimation::TakeDamageWithHelth2() {
    Log::Info("TakeDamageWithHelth2");
    skeletonAnimation->Play(from2to1);
    skeletonAnimation->Queue(idle1, Repeat::Loop);
}

void RocketAnimation::TakeDamageWithHelth1(CallBack complete) {
    Log::Info("TakeDamageWithHelth1");
    dieComplete = std::move(complete);
    skeletonAnimation->Play(from1todie);
}

// The first beat replaces the current clip and the others wait behind it, so 3 gives one `Play`
// and two `Queue` calls.
void RocketAnimation::ActiveRocket(int number) {
    for (int beat = 0; beat < number; ++beat) {
        Log::Info("Active Rocket Animation");
        if (beat == 0) {
            skeletonAnimation->Play(active);
        } else {
            skeletonAnimation->Queue(active);
        }
    }
}

void RocketAnimation::OnCreate() {
    skeletonAnimation->ExpectEvent(active, activeEvent);
    skeletonAnimation->ExpectClip(from1todie);
    skeletonAnimation->onEvent.Subscribe(this, [this](const std::string& name) {
        if (name != activeEvent) return;
        Log::Info("Rocket OnActiveEvent");
        OnActiveEvent.Raise();
    });
    skeletonAnimation->onComplete.Subscribe(this, [this](const std::string& clip) {
        if (clip == from1todie && dieComplete) dieComplete();
    });
}

// Holds its own board reference and count, so that a landing shot needs nothing from the rocket.
struct Rocket::Volley {
    Ref<GameBoard> board;
    int rocketFireCompleteNumeber = 0;

    // Looks the cell up again on landing, since the piece chosen at launch may be gone by then. A
    // colour bomb is removed instead of exploded, and one that is already firing is left alone.
    void Strike(Vec2i cell) const {
        const Ref<Object> piece = board->GetTile(cell.x, cell.y);
        const Ref<ColorBomb> bomb = piece ? piece->Get<ColorBomb>() : nullptr;
        if (!bomb) {
            Log::Info("Rocket Explode Tile: " + (piece ? piece->name : std::string()));
            board->ExplodeTile(cell.x, cell.y);
        } else if (!bomb->Actived) {
            board->RemoveTile(piece);
        }
    }

    void CountShot() {
        if (++rocketFireCompleteNumeber < FireNumber) return;
        Log::Info("EndRocketAction");
        // The first two shots return above. The third restarts gravity, unless the board still
        // reports a rocket in action.
        if (!board->IsRocketActving()) board->ApplyGravity(RESUME_DELAY);
    }
};

// Must run for each new use of a pooled rocket, because activation alone leaves `health` and
// `activeIndex` as the last launch left them.
void Rocket::Setup(int hits) {
    Tile::OnActivate();
    rocketAnimation->SetIdle(hits);
    health = hits;
    activeIndex = 0;
    activing = damaging = false;
}

void Rocket::TakeDamage() {
    if (IsDead() || damaging) return;
    SoundPlayer::Instance->PlayOneShot(SoundName::RocketNumberDown);
    // `health` is lowered only after these three tests, so one hit matches at most one of them: at
    // 3 it plays the step to 2, and then the count becomes 2.
    if (health == 3) rocketAnimation->TakeDamageWithHelth3();
    if (health == 2) rocketAnimation->TakeDamageWithHelth2();
    if (health == 1) Ignite();
    --health;
    damaging = true;
    TaskUtil::Schedule(
        this, [this] { damaging = false; }, HIT_GUARD_TIME);
}

void Rocket::OnCreate() { rocketAnimation->OnActiveEvent.Subscribe(this, &Rocket::Fire); }

void Rocket::OnDeactivate() {
    Tile::OnDeactivate();
    // Nothing in the firing sequence clears this flag, so the rocket counts as firing until it is
    // deactivated.
    activing = false;
}

void Rocket::Ignite() {
    // Pieces must not fall while shots are on their way, because each shot is aimed at a cell and
    // not at a moving piece.
    board->StopGravity();
    activing = true;
    // A fresh volley for each launch keeps late shots of an earlier one from being counted here.
    volley = std::make_shared<Volley>(Volley{board});
    rocketAnimation->TakeDamageWithHelth1([this] { rocketAnimation->ActiveRocket(FireNumber); });
}

void Rocket::Fire() {
    // A beat that finds no target still counts as a shot, or the volley would never reach three
    // and gravity would stay off.
    const std::vector<Ref<Tile>> targets = PossibleTargets();
    if (!targets.empty()) ShootAt(ExtensionUtil::PickARandom(targets));
    if (++activeIndex == FireNumber) LeaveBoard();
    // Only now: while the rocket is on the board it would refuse the settle that its last shot asks for.
    if (targets.empty()) volley->CountShot();
}

void Rocket::ShootAt(Ref<Tile> target) {
    // Marked at launch, so that later beats and other rockets choose different pieces.
    target->rocketed = true;
    const Vec2i cell{target->x, target->y};
    const Vec2 place = board->GetTilePosition(cell.x, cell.y);
    const Vec2 way = place - Position();

    SoundPlayer::Instance->PlayOneShot(SoundName::BoomSpawn);
    const Ref<Object> shot = FxPool::Show(board->fxPool->rocketProjectilePool, Position());
    TransformUtil::RotateWithDirection(object, way, NOSE_ANGLE);
    TransformUtil::RotateWithDirection(shot, way, NOSE_ANGLE);
    // Everything is captured by value and the rocket itself is left out. The strike comes before
    // the count, so gravity cannot return before the last cell is hit.
    const auto land = [shot, cell, place, impact = impactPrefab, fired = volley] {
        impact.Instantiate()->SetPosition(place);
        fired->Strike(cell);
        FruitExtensionUtil::DePool(shot);
        fired->CountShot();
    };
    // Speed is constant, so a distance of 10 takes 2 seconds. The board owns the callback because
    // the rocket may be gone.
    Tweens::Move(shot, place, glm::length(way) / Velocity).OnComplete(board, land);
    SoundPlayer::Instance->PlayOneShot(SoundName::RocketFire);
}

// The score is placed at the rocket's position, so it is added before the removal.
void Rocket::LeaveBoard() {
    if (!board->IsOnGrid(object)) throw std::runtime_error("Rock ket not fined in tiles board");
    QuestSystem::Instance().TriggerEvent(QuestEvent::CollectRocket, 1);
    board->UpdateScoreAt(board->scoreConfig.ROCKET_COLLECTED, Position());
    board->RemoveTile(object);
}

} // namespace Cordale::Game::Common
