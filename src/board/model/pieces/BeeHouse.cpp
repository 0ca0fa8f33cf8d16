/*
 * Runs a bee house from hit to recovery. `TakeDamage` stops gravity, takes one health and starts
 * `IEFireBee`, which chooses targets, sends the bees one by one and waits for them to land and for
 * the board to settle. It then ends in `Collapse` when no health is left or in `Calm` otherwise,
 * and both restart gravity. While it fires, `activing` bars further hits and keeps the house on
 * the shared list.
 */
#include "board/model/pieces/BeeHouse.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "foundation/Lease.h"
#include "foundation/RandomPicks.h"
#include "foundation/sound/SoundPlayer.h"
#include "meta/quests/QuestSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/draw/Renderers.h"
#include "scenes/flights/MovementUtils.h"

#include <algorithm>
#include <fmt/core.h>

namespace Cordale::Game::Common {
namespace {

constexpr float BEE_VELOCITY = 5;
constexpr float BEE_INTERVAL = 0.5f;
constexpr float DEATH_TIME = 0.52f;
constexpr float CALM_TIME = 0.2f;

} // namespace

void BeeHouseAnimation::Spawn() { Play("Spawn"); }

void BeeHouseAnimation::Dead() { Play("Dead"); }

void BeeHouseAnimation::DelinceAnimation() { Play("Delince"); }

void BeeHouseAnimation::Play(std::string_view trigger) { Get<Animator>()->SetTrigger(trigger); }

void BeeHouse::SetHealth(int hits) {
    health = hits;
    // The sprites start at health 1, hence the - 1: health 3 shows index 2, and more than 3 shows
    // the same. At zero the last sprite stays, as there is none for it.
    if (!IsDead()) Get<SpriteRenderer>()->sprite = levelGraphics.at(std::min(health, MAX_HEALTH) - 1);
}

void BeeHouse::TakeDamage() {
    if (IsDead() || activing) return;
    Log::Info("Bee House Take Damage");
    board->StopGravity();
    SetActiving(true);
    SetHealth(health - 1);
    Start(IEFireBee());
    // Only the cell is emptied now; the object lives on to send its bees, and `Collapse` pools it.
    if (IsDead()) board->SetTile(nullptr, x, y);
}

void BeeHouse::OnDeactivate() {
    Tile::OnDeactivate();
    // Takes a collapsed house off the list, which `Collapse` does not do itself, and lets a reused
    // one be hit again.
    SetActiving(false);
}

void BeeHouse::SetActiving(bool value) {
    Log::Info(fmt::format("BeeHouse Set Activing: {}", value ? "True" : "False"));
    activing = value;
    // Erasing first keeps a house from being listed twice.
    std::erase(*activeBeeHouses, this);
    if (activing) activeBeeHouses->emplace_back(this);
}

Routine BeeHouse::IEFireBee() {
    const std::vector<Target> targets = ChooseTargets();
    if (!targets.empty()) SoundPlayer::Instance->PlayOneShot(SoundName::BeeHouseActive);
    bees.clear();
    for (const Target& target : targets) {
        SendBee(target);
        // Waits after the last bee too: three bees leave at about 0, 0.5 and 1 second, and the
        // wait for landings starts at 1.5.
        co_await Seconds(BEE_INTERVAL);
    }
    while (LandedBees() < bees.size()) {
        Log::Info(fmt::format("doneMoves: {}", LandedBees()));
        co_await NextFrame();
    }

    Log::Info(fmt::format("Move Physic: {}", board->PhysicMoveCount));
    while (board->PhysicMoveCount > 0) co_await NextFrame();
    co_await (IsDead() ? Collapse() : Calm());
}

std::vector<BeeHouse::Target> BeeHouse::ChooseTargets() const {
    std::vector<Ref<Tile>> chosen = GetSpecialTiles();
    // Special pieces go first: two of them leave one bee for a normal piece, while five are cut
    // down to three at random.
    const int missing = FireNumber - static_cast<int>(chosen.size());
    if (missing > 0) {
        std::ranges::copy(ExtensionUtil::PickSomeRandoms(GetNormalTiles(), missing), std::back_inserter(chosen));
    } else {
        chosen = ExtensionUtil::PickSomeRandoms(chosen, FireNumber);
    }
    std::vector<Target> targets;
    for (const Ref<Tile> tile : chosen) {
        // The place is fixed now, so the bee flies there even if the piece moves or goes; `Sting`
        // then checks the piece.
        targets.push_back({Lease(tile->object), board->GetTilePosition(tile->x, tile->y)});
    }
    return targets;
}

std::vector<Ref<Tile>> BeeHouse::GetSpecialTiles() const {
    std::vector<Ref<Tile>> targets = PossibleTargets();
    // Bee houses are struck out, this one included.
    std::erase_if(targets, [](Ref<Tile> tile) { return !tile->specialTile || tile.As<BeeHouse>(); });
    return targets;
}

std::vector<Ref<Tile>> BeeHouse::GetNormalTiles() const {
    std::vector<Ref<Tile>> targets = PossibleTargets();
    std::erase_if(targets, [](Ref<Tile> tile) { return tile->specialTile; });
    return targets;
}

void BeeHouse::SendBee(const Target& target) {
    Get<BeeHouseAnimation>()->Spawn();
    SoundPlayer::Instance->PlayOneShot(SoundName::BoomSpawn);
    const Ref<Object> bee = FxPool::Show(board->fxPool->beePool, board->GetTilePosition(x, y));
    // The bee is drawn facing right, and would fly backwards to a target on the left.
    const bool fliesLeft = target.place.x < bee->Position().x;
    bee->SetScale({fliesLeft ? -1 : 1, 1});
    bees.emplace_back(bee);
    FxPool::Show(board->fxPool->beeBreakPool, Position());
    MovementUtils::MoveToPositionForGem(bee, target.place, BEE_VELOCITY, WhileAlive(this, [this, bee, target] {
                                            // Pooling the bee empties its lease, which is how
                                            // `LandedBees` counts it, so this must happen even
                                            // when `Sting` finds nothing to clear.
                                            FruitExtensionUtil::DePool(bee);
                                            Sting(target);
                                        }));
}

size_t BeeHouse::LandedBees() const {
    return std::ranges::count_if(bees, [](const Lease& bee) { return !bee; });
}

void BeeHouse::Sting(const Target& target) {
    const Ref<Object> piece = target.piece.Get();
    // The piece may have been cleared while the bee was on its way.
    if (!board->IsOnGrid(piece)) return;
    Log::Info(fmt::format("Explode Tile at BeHouse: {} Time: {}", piece->name, Time::Now()));
    const Ref<BeeHouse> house = piece->Get<BeeHouse>();
    if (house) Log::Info(fmt::format("tile.GetComponent<BeeHouse>(): {}", house->Activing()));
    board->ExplodeTile(piece);
    if (house) Log::Info(fmt::format("CheckActiving bee: {}", house->Activing()));
}

Routine BeeHouse::Collapse() {
    QuestSystem::Instance().TriggerEvent(QuestEvent::CollectBeehive, 1);
    board->UpdateScoreAt(board->scoreConfig.BEE_HOUSE_COLLECTED, Position());
    Get<BeeHouseAnimation>()->Dead();
    co_await Seconds(DEATH_TIME);
    FruitExtensionUtil::DePool(object);
    board->ApplyGravity(0);
}

Routine BeeHouse::Calm() {
    SetActiving(false);
    co_await Seconds(CALM_TIME);
    board->ApplyGravity(0);
}

} // namespace Cordale::Game::Common
