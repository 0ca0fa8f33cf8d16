#pragma once

#include "board/model/pieces/SpecialBlock.h"
#include "foundation/Lease.h"
#include "platform/core/PerGame.h"
#include "platform/draw/Sprite.h"

namespace Cordale::Game::Common {

/// The gestures of a bee house, played by the animator of its object.
class BeeHouseAnimation : public Component, public IDelinceSwap {
public:
    void Spawn();
    void Dead();
    void Delince() override { DelinceAnimation(); }

private:
    void DelinceAnimation();
    void Play(std::string_view trigger);
};

/// A block that answers each hit with three bees, each of which clears a piece. The board stands still while it
/// fires, and the bee house sets it going again.
class BeeHouse : public SpecialBlock {
public:
    static constexpr int MAX_HEALTH = 3;
    /// Those that have been hit and have not finished firing.
    static inline PerGame<std::vector<Ref<BeeHouse>>> activeBeeHouses;

    BeeHouse() : SpecialBlock(SpecialBlockType::BeeHouse) {}

    /// For a health of 1, 2 and 3.
    std::vector<Sprite> levelGraphics;

    bool Activing() const { return activing; }
    void SetHealth(int hits);
    /// Hits are ignored while it fires.
    void TakeDamage();

private:
    static constexpr int FireNumber = 3;

    struct Target {
        Lease piece;
        Vec2 place;
    };

    void OnDeactivate() override;

    bool IsDead() const { return health <= 0; }
    void SetActiving(bool value);
    Routine IEFireBee();
    std::vector<Target> ChooseTargets() const;
    std::vector<Ref<Tile>> GetSpecialTiles() const;
    std::vector<Ref<Tile>> GetNormalTiles() const;
    void SendBee(const Target& target);
    size_t LandedBees() const;
    void Sting(const Target& target);
    Routine Collapse();
    Routine Calm();

    int health = 0;
    /// A bee goes back to its pool when it lands.
    std::vector<Lease> bees;
    bool activing = false;
};

} // namespace Cordale::Game::Common
