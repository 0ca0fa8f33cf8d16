// A firing colour bomb, from its first bolt to the explosion of all it has struck.

#include "board/engine/BoardHelpers.h"

#include "board/engine/SuggestController.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "foundation/Lease.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "scenes/flights/MovementUtils.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// Runs the firing of a colour bomb as one coroutine. BoomActive lights the bomb, clears its cell,
// sends a bolt at the pieces of the chosen colour and waits until no bolt is in flight. The bolts
// share one Firing; on landing, a bolt adds the piece it struck, first replaced by a striped or
// wrapped one where the type asks for that. The struck pieces are exploded together after the
// bomb's death animation. Gravity is stopped at ignition and started again by the last active bomb
// to finish.
constexpr float ARROW_VELOCITY = 10;
constexpr float SCALE_ARROW_TIME = 0.3f;
constexpr float TIME_BETWEEN_ARROWS = 0.2f;
constexpr float WAIT_EXPLOSION_BOOM_TIME = 0.3f;
constexpr float WAIT_AFTER_SPECIALS_TIME = 0.5f;

int ActivationPoints(GameBoard::BoomActiveType type, const ScoreConfig& scores) {
    if (type == GameBoard::BoomActiveType::Striped) return scores.COMBO_BOOM_WITH_STRIPED;
    if (type == GameBoard::BoomActiveType::Wrapped) return scores.COMBO_BOOM_WITH_WRAPPED;
    return scores.COMBO_BOOM_WITH_NORMAL;
}

void MakeAppearAnimation(Ref<Object> specialCandy) { Trigger(specialCandy, "RewardAppear"); }

} // namespace

/// What one firing shares with its bolts.
struct GameBoard::Firing {
    BoomActiveType type;
    CandyColor color;
    // Taken while the bomb is still in its cell, because the bolts leave after the bomb has been
    // cleared from the board.
    Vec2 origin;
    // Struck pieces wait here from the landing of their bolt until BoomActive explodes them
    // together.
    Pieces explodeCandies{};
    Pieces impactFxs{};
    // Goes up at launch and down on landing. BoomActive waits for zero, so a bolt that was not
    // counted down would hold up the firing for good.
    int boltsInFlight = 0;
};

Routine GameBoard::BoomActive(Ref<Object> boom, BoomActiveType activeType, CandyColor color) {
    const auto firing = std::make_shared<Firing>(Firing{activeType, color, HomeOf(boom)});
    // The list is made before the first wait, so a piece in it may be gone when its turn comes.
    // The loop below therefore checks each one again, and spends no delay on those that have left
    // the grid.
    const Pieces targets = GetTilesWithColor(color);
    IgniteBoom(boom, activeType);
    co_await Seconds(GetTimeOfAnimation(boom, "BoomActive"));

    Trigger(boom, "BoomSpawn");
    SetNullBoomInboard(boom);
    for (const Ref<Object> target : targets) {
        if (!IsOnGrid(target)) continue;
        ShootBolt(firing, target);
        co_await Seconds(TIME_BETWEEN_ARROWS);
    }
    co_await Until([firing] { return firing->boltsInFlight == 0; });
    co_await Seconds(WAIT_EXPLOSION_BOOM_TIME);

    Trigger(boom, "BoomDead");
    co_await Seconds(GetTimeOfAnimation(boom, "BoomDead"));
    ExplosiotionBoom(boom);
    for (const Ref<Object> impact : firing->impactFxs) DePool(impact);
    // Has to come before ExploseCandy, since PlayBreakSound picks the sound by this flag.
    for (const Ref<Object> candy : firing->explodeCandies) candy->Get<Candy>()->activeByBoom = true;
    ExploseCandy(firing->explodeCandies);
    if (std::any_of(firing->explodeCandies.begin(), firing->explodeCandies.end(), IsSpecialCandy)) {
        co_await Seconds(WAIT_AFTER_SPECIALS_TIME);
    }

    // IgniteBoom has put the bomb in the list, so the search finds it. Erasing end() would be
    // undefined.
    activingBooms.erase(std::find(activingBooms.begin(), activingBooms.end(), boom));
    // Firings can overlap. With two bombs active, the first to finish leaves one in the list and
    // gravity stays off; the second empties the list and lets the pieces fall.
    boomActiving = !activingBooms.empty();
    if (!boomActiving) ApplyGravity(0);
}

void GameBoard::IgniteBoom(Ref<Object> boom, BoomActiveType activeType) {
    Log::Info(fmt::format("BoomActive: {}", Time::Now()));
    activingBooms.push_back(boom);
    inputLocked = boomActiving = true;
    // SetOffColorBomb and ExplodeTileNonRecursive turn away a bomb with this flag, so a blast that
    // reaches it while it is firing does not set it off again.
    boom->Get<ColorBomb>()->Actived = true;
    StopGravity();
    SuggestController::Instance->ClearSuggestMatch();
    UpdateScoreAt(ActivationPoints(activeType, scoreConfig), boom->Position());

    // It may have been hit while falling, and its landing would cut its animation short.
    StopMotion(boom);
    boom->SetPosition(HomeOf(boom));
    boom->Get<ColorBomb>()->Active();
    Trigger(boom, "BoomActive");
    Sound(SoundName::ActiveBoom);
}

GameBoard::Pieces GameBoard::GetTilesWithColor(CandyColor color) const {
    return PiecesWhere([this, color](Ref<Object> tile) { return SameColor(color, CellOf(tile).x, CellOf(tile).y); });
}

void GameBoard::ShootBolt(const std::shared_ptr<Firing>& firing, Ref<Object> target) {
    Sound(SoundName::BoomSpawn);
    const Ref<Object> bolt = FxPool::Show(fxPool->gem5ArrowPool, firing->origin);
    ++firing->boltsInFlight;
    const auto land = [this, firing, bolt, aim = Lease(target)] {
        // Counts down before looking at the target, so that a bolt whose target has gone during
        // the flight still lets BoomActive go on.
        --firing->boltsInFlight;
        if (IsOnGrid(aim.Get())) ArrowMoveDone(*firing, aim.Get());
        Tweens::Scale(bolt, 0.f, SCALE_ARROW_TIME).OnComplete(this, [bolt] { DePool(bolt); });
    };
    MovementUtils::MoveToPositionForGem(bolt, HomeOf(target), ARROW_VELOCITY, WhileAlive(this, land), Ease::InSine);
}

void GameBoard::ArrowMoveDone(Firing& firing, Ref<Object> activeCandy) {
    const Vec2 position = HomeOf(activeCandy);
    firing.impactFxs.push_back(FxPool::Show(fxPool->gemImpactPool, position));

    Ref<Object> struck = activeCandy;
    if (firing.type == BoomActiveType::Candy) {
        struck->Get<Candy>()->takenDamage = Utils::isCandyColorWithoutBossItem(struck)
                                                ? scoreConfig.COMBO_BOOM_WITH_NORMAL_DAMAGE
                                                : scoreConfig.BOSS_CANDY_DAMAGE;
    } else if (!IsSpecialCandy(activeCandy)) {
        // A piece that is already special skips this branch and later explodes as it is. The cell
        // is read before RemoveTile because the replacement goes into it.
        const Vec2i cell = CellOf(activeCandy);
        const bool striped = firing.type == BoomActiveType::Striped;
        RemoveTile(activeCandy);
        struck = striped ? GetStripedByBoom(firing.color, cell.x, cell.y)
                         : CreateWrappedByBoom(firing.color, cell.x, cell.y);
        UpdateScoreAt(striped ? scoreConfig.BOOM_CREATE_STRIPED : scoreConfig.BOOM_CREATE_WRAPPED, position);
    }
    firing.explodeCandies.push_back(struck);
    MakeAppearAnimation(struck);
}

Ref<Object> GameBoard::GetStripedByBoom(CandyColor color, int x, int y) {
    const auto direction = Random::Value() > 0.5f ? StripeDirection::Horizontal : StripeDirection::Vertical;
    const Ref<Object> striped = CreateStriped(color, x, y, direction);
    striped->Get<StripedCandy>()->Damage = scoreConfig.COMBO_BOOM_WITH_STRIPED_DAMAGE;
    return striped;
}

Ref<Object> GameBoard::CreateWrappedByBoom(CandyColor color, int x, int y) {
    const Ref<Object> wrapped = CreateWrappedTile(color, x, y);
    wrapped->Get<WrappedCandy>()->Damage = scoreConfig.COMBO_BOOM_WITH_WRAPPED_DAMAGE;
    return wrapped;
}

// The grid is left alone here, since BoomActive has cleared the bomb's cell before the first bolt.
void GameBoard::ExplosiotionBoom(Ref<Object> boom) {
    DePool(boom);
    const Ref<Tile> tile = boom->Get<Tile>();
    tile->UpdateGameState(gameState);
    tile->ShowExplosionFx(fxPool);
}

// Gives 0 for an object without an animator, so a wait based on it adds no delay.
float GameBoard::GetTimeOfAnimation(Ref<Object> obj, std::string_view animationName) {
    const Ref<Animator> animator = PartOf<Animator>(obj);
    return animator ? animator->ClipLength(animationName) : 0;
}
