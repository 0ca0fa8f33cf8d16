#pragma once

#include "board/model/pieces/SpecialBlock.h"
#include "foundation/Callbacks.h"
#include "platform/core/Event.h"
#include "platform/objects/Template.h"

#include <memory>
#include <string>

namespace Cordale::Game::Common {

/// Plays a rocket's clips and tells it when they reach the moments it acts on.
class RocketAnimation : public Component {
public:
    Ref<Rig> skeletonAnimation;
    std::string idle3, idle2, idle1, from3to2, from2to1, from1todie, active, activeEvent;
    /// Raised once in each firing beat.
    Event<> OnActiveEvent;

    void SetIdle(int health);
    void TakeDamageWithHelth3();
    void TakeDamageWithHelth2();
    void TakeDamageWithHelth1(CallBack complete);
    /// Plays this many firing beats.
    void ActiveRocket(int number);

private:
    void OnCreate() override;

    CallBack dieComplete;
};

/// A block that falls and swaps like a candy. Its last hit makes it shoot at three random pieces and leave the board.
/// The board stands still while it fires, and the last shot to land sets it going again.
class Rocket : public SpecialBlock {
public:
    Rocket() : SpecialBlock(SpecialBlockType::Rocket) {}

    Ref<RocketAnimation> rocketAnimation;
    Template impactPrefab;
    /// It has taken its last hit and is firing.
    bool activing = false;

    bool CanFall() const override { return true; }
    bool CanSwap() const override { return true; }

    void Setup(int hits);
    /// Hits that follow one another within a twentieth of a second count as one.
    void TakeDamage();
    bool IsDead() const { return health <= 0; }

private:
    /// The shots of one launch. They outlast the rocket, which may be back on the board by the time they land.
    struct Volley;

    void OnCreate() override;
    void OnDeactivate() override;

    void Ignite();
    void Fire();
    void ShootAt(Ref<Tile> target);
    void LeaveBoard();

    int health = 0;
    int activeIndex = 0;
    bool damaging = false;
    std::shared_ptr<Volley> volley;
};

} // namespace Cordale::Game::Common
