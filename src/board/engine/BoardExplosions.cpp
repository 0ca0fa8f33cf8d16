// How far a blast reaches, and what happens in each cell that it reaches.

#include "board/engine/BoardHelpers.h"

#include "board/model/pieces/BeeHouse.h"
#include "board/model/pieces/Bug.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Chocolate.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/Rocket.h"
#include "meta/quests/QuestSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// Turns a hit on one cell into hits on all the pieces its blast reaches. ExplodeTile first
// collects the whole chain through Tile::Explode and only then passes the pieces to HitPiece,
// which decides whether a piece fires, loses its ice, takes damage in place or leaves the grid. A
// piece that leaves either flies to a target or is finished by KillTile, which may run on for a
// moment after the cell is free. ExplodeTileNonRecursive removes a single piece without a chain.
constexpr float KIL_CANDY_TIME = 0.15f;
/// In world units a second.
constexpr float WAVE_SPEED = 25;

bool IsDestructible(Ref<Object> piece) {
    const Ref<Tile> tile = piece ? piece->Get<Tile>() : Ref<Tile>();
    return tile && tile->destructable;
}

void ExplodeTileRecursive(Ref<Object> piece, GameBoard::Pieces& blast) {
    // Added before going deeper, because blast also serves as the list of visited pieces. Two
    // pieces that reach each other would otherwise recurse without end.
    blast.push_back(piece);
    for (const Ref<Object> reached : piece->Get<Tile>()->Explode()) {
        if (IsDestructible(reached) && std::find(blast.begin(), blast.end(), reached) == blast.end()) {
            ExplodeTileRecursive(reached, blast);
        }
    }
}

void PlayBreakSound(Ref<Object> piece) {
    const Ref<Candy> candy = piece->Get<Candy>();
    Sound(candy && candy->activeByBoom ? SoundName::FruitBreakByBoom : SoundName::FruitBreak);
}

void PushAway(Ref<Object> piece, Vec2 fromBlast) {
    const float distance = glm::length(fromBlast);
    // The exploding candy's own place. The candy itself has left the grid by now, and no other piece comes nearer
    // than a neighbour's cell.
    if (distance == 0) return;
    // A direct neighbour, one TILE_SIZE away, is pushed at once, and farther pieces wait until the
    // wave gets to them.
    const float delay = std::max(0.f, (distance - GameBoard::TILE_SIZE) / WAVE_SPEED);
    Tweens::KillAll(piece);
    // Dividing by the squared distance leaves a push of length 1 / distance: 0.5 at distance 2 and
    // 0.25 at distance 4.
    piece->Get<Tile>()->PlayWave(fromBlast / (distance * distance), delay);
}

CandyColor PickARandomCandyColor(const std::vector<Ref<Candy>>& candies) {
    return ExtensionUtil::PickARandom(candies)->color;
}

} // namespace

// Goes by the cell that the piece records, so the hit lands on whatever the grid holds there now.
void GameBoard::ExplodeTile(Ref<Object> tile) {
    if (const Ref<Tile> piece = PartOf<Tile>(tile)) ExplodeTile(piece->x, piece->y);
}

void GameBoard::ExploseCandy(const Pieces& candies) {
    for (const Ref<Object> candy : candies) ExplodeTile(candy);
}

void GameBoard::ExplodeTile(int x, int y, bool /*didAnySpecialCandyExplode*/) {
    const Ref<Object> origin = GetTile(x, y);
    // An empty cell ends up here too, and whatever else lies in it still takes the hit.
    if (!IsDestructible(origin)) {
        DestroyElementsAtPosition(x, y);
        DestroyIceElement(origin);
        return;
    }
    // The reach is worked out in full before any hit, since hits take pieces off the grid and
    // would change what the later ones find.
    Pieces blast;
    ExplodeTileRecursive(origin, blast);
    const Ref<Candy> candy = origin->Get<Candy>();
    // Decided by the piece at the origin and applied to the whole blast.
    const bool hitsSurroundings = !candy || !candy->isElementForCreateSpecialCandy;
    for (const Ref<Object> reached : blast) {
        // An earlier hit in this loop may already have removed the piece.
        if (IsOnGrid(reached)) HitPiece(reached, hitsSurroundings, reached == origin);
    }
}

void GameBoard::HitPiece(Ref<Object> piece, bool hitsSurroundings, bool isDirectHit) {
    if (piece->Has<ColorBomb>()) return SetOffColorBomb(piece);
    // The ice takes the hit in place of the piece, which stays where it is.
    if (IsContainIceElement(piece)) return DestroyIceElement(piece);

    const bool staysInCell = DamageFiringBlock(piece);
    if (hitsSurroundings) CheckForDestroyNeightBoor(piece);
    // The step above has dealt with these two, counting included.
    if (piece->Has<Bug>() || piece->Has<Chocolate>()) return;
    if (staysInCell) return CountAtOnce(piece);

    CatchMonkey(piece);
    TakeOffGrid(piece);
    // A piece that flies off skips the counting, the kill and the break sound below, but can still
    // score.
    if (!FlyToTarget(piece, isDirectHit)) {
        CountAtOnce(piece);
        Start(KillTile(piece->Get<Tile>()));
        PlayBreakSound(piece);
    }
    if (const Ref<Candy> candy = piece->Get<Candy>(); candy && candy->takenDamage != 0 && !candy->isScored) {
        UpdateScoreAt(candy->takenDamage, piece->Position());
    }
}

void GameBoard::SetOffColorBomb(Ref<Object> bomb) {
    // A chain can reach a bomb that is already firing. Starting BoomActive twice would list it
    // twice among the active bombs.
    if (bomb->Get<ColorBomb>()->Actived) return;
    const auto candies = AllOnGrid<Candy>();
    if (candies.empty()) return ExplodeTileNonRecursive(bomb);
    // The colour comes from a candy picked on the grid, so at least one piece had it when the bomb
    // was set off.
    Start(BoomActive(bomb, BoomActiveType::Candy, PickARandomCandyColor(candies)));
}

bool GameBoard::DamageFiringBlock(Ref<Object> piece) {
    const Ref<Rocket> rocket = piece->Get<Rocket>();
    const Ref<BeeHouse> beeHouse = piece->Get<BeeHouse>();
    if (rocket) rocket->TakeDamage();
    if (beeHouse) beeHouse->TakeDamage();
    // True means that the piece keeps its cell, whether or not this hit did any damage.
    return rocket || beeHouse;
}

void GameBoard::CatchMonkey(Ref<Object> piece) {
    const Ref<CandyMonkey> monkey = piece->Get<CandyMonkey>();
    if (!monkey || monkey->dead) return;
    monkey->Dead();
    // The list may name a colour more than once, and one catch strikes off one entry: {red, red,
    // blue} becomes {red, blue}. A monkey whose colour is not wanted dies without quest progress
    // or score.
    const auto wanted = std::find(monkeys.begin(), monkeys.end(), monkey->color);
    if (wanted == monkeys.end()) return;
    monkeys.erase(wanted);
    QuestSystem::Instance().TriggerEvent(QuestEvent::CollectMonkey, 1);
    UpdateScoreAt(scoreConfig.EXPLODE_MONKEY, piece->Position());
}

void GameBoard::ExplodeTileNonRecursive(Ref<Object> tile) {
    if (!IsOnGrid(tile)) return;
    const Ref<Tile> piece = tile->Get<Tile>();
    if (!piece->destructable && piece->Killed) return;
    if (const auto bomb = tile->Get<ColorBomb>(); bomb && bomb->Actived) return;
    if (IsContainIceElement(tile)) return DestroyIceElement(tile);
    if (DamageFiringBlock(tile)) return;

    // The guards above come first so that a firing bomb, an iced piece or a firing block is not
    // counted and removed here.
    piece->Killed = true;
    piece->UpdateGameState(gameState);
    if (Utils::isCandyColorWithoutBossItem(tile)) UpdateScoreAt(tile->Get<Candy>()->takenDamage, tile->Position());
    DestroyElements(tile);
    PlayBreakSound(tile);
    RemoveTile(tile);
    piece->ShowExplosionFx(fxPool);
    CheckChocolateGone();
    RefreshGoals();
}

Routine GameBoard::KillTile(Ref<Tile> tile) {
    const Ref<Object> piece = tile->object;
    if (const auto chocolate = piece->Get<Chocolate>()) co_return chocolate->Dead();
    // These pieces are not returned to the pool by this routine.
    if (piece->Has<Bug>() || piece->Has<Rocket>() || piece->Has<BeeHouse>()) co_return;

    StopMotion(piece);
    if (!IsNormalCandy(piece)) {
        DePool(piece);
        tile->ShowExplosionFx(fxPool);
        co_return;
    }
    if (piece->Has<Animator>()) {
        Trigger(piece, "Kill");
        // The candy stays visible for its "Kill" animation, although HitPiece has already taken it
        // off the grid.
        co_await Seconds(KIL_CANDY_TIME);
        tile->ShowExplosionFx(fxPool);
    }
    DePool(piece);
}

bool GameBoard::CanApplyWaveEffect(Ref<Object> tile) const {
    const Ref<Tile> piece = PartOf<Tile>(tile);
    // A piece that is already waving is left out, so a second blast does not restart its wave.
    return piece && piece->applyWaveEffect && !piece->waving && !HoldsPieceFast(GetIndexTile(tile));
}

void GameBoard::ApplyWrappedBoomEffect(Vec2 explosionPosition) {
    for (const Ref<Object> tile : tiles) {
        if (Tile::isTileFalling(tile)) {
            Log::Error(fmt::format("W-Falling Cancel: {}", Time::Now()));
        } else if (CanApplyWaveEffect(tile)) {
            PushAway(tile, tile->Position() - explosionPosition);
        }
    }
}
