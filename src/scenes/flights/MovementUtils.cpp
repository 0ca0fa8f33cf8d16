/*
 * Sends objects along curved ways, in two kinds of flight. Those to the display are listed in the
 * scene's `moveObjects` and run as a routine of the scene, which takes an optional drop through a
 * hole, follows the curve and reports to OnCollectMoveDone. The MoveToPosition flights are plain
 * tweens with a callback on landing and stay out of that list. In both kinds a lease on the flying
 * object decides whether its callback may still run.
 */
#include "scenes/flights/MovementUtils.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/pieces/Collectable.h"
#include "foundation/Geometry.h"
#include "foundation/Lease.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/draw/Drawable.h"
#include "scenes/GameScene.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <fmt/core.h>

namespace MovementUtils {
namespace {

constexpr int FLIGHT_ORDER = 100;
/// How far the middle of a flight to the display lies beside the straight line.
constexpr float SIDE_SWING = 1.5f;
/// How far the middle of a bent flight may stray, as a share of its length.
constexpr float BEND = 0.35f;
constexpr float DROP_TIME = 0.5f;
constexpr float EMERGE_TIME = 0.2f;
constexpr float EMERGED_SCALE = 0.7f;

/// One flight to the display.
struct Flight {
    Ref<Object> toMove;
    Vec2 endPos;
    float velocity;
    Arrival onComplete;
    float scale;
    Ref<Object> hole;
};

void TakeOffTheGrid(Ref<Object> toMove) {
    GameBoard::Pieces& tiles = GameBoard::Instance->tiles;
    const auto slot = std::ranges::find(tiles, toMove);
    // An object that holds no cell is the quiet case; one that is still on the grid has its cell
    // emptied, so that the board does not keep a piece that has flown off.
    if (slot == tiles.end()) return;
    *slot = nullptr;
    Log::Warning("Fly tile not yet remove at board");
}

void Lift(Ref<Drawable> part) {
    part->sorting = {"AboveGem", FLIGHT_ORDER};
    part->masking = Masking::None;
}

void LiftWhole(Ref<Object> toMove) { std::ranges::for_each(toMove->AllInChildren<Drawable>(), Lift); }

std::vector<Vec2> SwingingWay(Vec2 from, Vec2 to) {
    // This is the line's direction turned by a right angle, and the middle is pushed along it to
    // either side by chance. From (0, 0) to (0, 10) it is (1, 0), so the way leads through (1.5,
    // 5) or (-1.5, 5).
    const Vec2 side = Normalized({to.y - from.y, from.x - to.x});
    return {Lerp(from, to, 0.5f) + side * (Random::Value() > 0.5f ? SIDE_SWING : -SIDE_SWING), to};
}

std::vector<Vec2> BentWay(Vec2 from, Vec2 to) {
    // The stray grows with the distance: over 10 units the middle lies within 3.5 of the halfway
    // point.
    return {Lerp(from, to, 0.5f) + Random::InsideUnitCircle() * glm::distance(from, to) * BEND, to};
}

void PauseForTutorial(const Tween& tween) {
    const Ref<TutorialController> tutorial = TutorialController::Instance;
    if (!tutorial || !tutorial->isPauseMove) return;
    tutorial->moveTweens.push_back(tween);
    tween.Pause();
}

/// Waits for a leg of a flight. The leg is over too when something else kills its tween or takes the object away.
Routine Travel(Tween leg, Lease flyer) {
    co_await Until([&] { return !leg.IsActive() || !flyer; });
    // Matters when only the flyer is gone: the tween would otherwise go on moving an object that
    // may already be in another use.
    leg.Kill();
}

Routine PassThroughHole(Lease flyer, Ref<Object> hole) {
    const Ref<Object> item = flyer.Get();
    item->Get<Collectable>()->UpPartilceSorting();
    if (const Ref<Animator> animator = item->Get<Animator>()) animator->SetEnabled(false);
    Tweens::Scale(item, 0, DROP_TIME);
    const Tween drop = Tweens::Move(item, {item->Position().x, hole->Position().y}, DROP_TIME);
    PauseForTutorial(drop);
    co_await Travel(drop, flyer);
    // The item may have gone during the drop, and then neither sound nor burst should follow.
    if (!flyer) co_return;
    SoundPlayer::Instance->PlayOneShot(SoundName::BringDownHole);
    FxPool::Show(FxPool::Instance->khoaiTayParticlePool, item->Position());
    // Not awaited, so the item grows back while Fly already moves it along its path.
    Tweens::Scale(item, EMERGED_SCALE, EMERGE_TIME);
}

void Arrive(const Flight& flight, Lease flyer) {
    const Ref<GameScene> scene = GameScene::Instance;
    // Arrive relies on TakeOff having listed the object; one that is no longer listed belongs to a
    // flight the scene has stopped counting, so nothing is reported for it.
    const bool levelRestarted = std::ranges::count(scene->moveObjects, flight.toMove) == 0;
    if (levelRestarted) return;
    // A fault in the callback is contained so that OnCollectMoveDone still runs. That call is also
    // made when the flyer is gone, since the scene still has the object listed.
    if (flyer && flight.onComplete) Errors::Contain([&] { flight.onComplete(flight.toMove); });
    scene->OnCollectMoveDone(flight.toMove);
}

Routine Fly(Flight flight) {
    const Ref<Object> toMove = flight.toMove;
    const Lease flyer(toMove);
    // Time and way are both taken from the starting place, before a drop through a hole changes
    // it. A flight of 30 units at a velocity of 15 takes 2 seconds.
    const float seconds = glm::distance(toMove->Position(), flight.endPos) / flight.velocity;
    const std::vector<Vec2> way = SwingingWay(toMove->Position(), flight.endPos);
    if (flight.scale != 1) Tweens::Scale(toMove, flight.scale, seconds);

    if (flight.hole) {
        co_await PassThroughHole(flyer, flight.hole);
    } else if (const Ref<Animator> animator = toMove->Get<Animator>()) {
        animator->SetTrigger("Collect");
    }
    if (flyer) {
        const Tween path = Tweens::Path(toMove, way, seconds).SetEase(GameScene::Instance->moveCurve);
        // With a hole, the drop has already been offered to the tutorial for pausing.
        if (!flight.hole) PauseForTutorial(path);
        co_await Travel(path, flyer);
    }
    Arrive(flight, flyer);
}

void TakeOff(Flight flight) {
    // A piece may be hit while it falls or sways.
    Tweens::KillAll(flight.toMove);
    if (const Ref<Tile> tile = flight.toMove->Get<Tile>()) tile->StopWave();
    // Listed before the routine starts, because Arrive drops any flight whose object it does not
    // find here.
    GameScene::Instance->moveObjects.push_back(flight.toMove);
    GameScene::Instance->Start(Fly(std::move(flight)));
}

void OnLanding(const Tween& tween, Ref<Object> toMove, CallBack complete) {
    // The lease is taken at launch and asked at landing, so an object that has changed its use
    // since then does not set off the callback.
    tween.OnComplete(toMove, [flyer = Lease(toMove), complete = std::move(complete)] {
        if (flyer && complete) complete();
    });
}

Tween BentFlight(Ref<Object> toMove, Vec2 endPos, float velocity) {
    const Vec2 from = toMove->Position();
    return Tweens::Path(toMove, BentWay(from, endPos), glm::distance(from, endPos) / velocity);
}

} // namespace

void MoveTileToUiPos(Ref<Object> toMove, Vec2 endPos, Arrival OnComplete, float scale, Ref<Object> holeForBringDown) {
    Log::Info("MOVE");
    TakeOffTheGrid(toMove);
    const float velocity = Random::Range(MIN_VELOCITY, MAX_VELOCITY);
    MoveTileToUiPosWithVelocity(toMove, endPos, velocity, std::move(OnComplete), scale, holeForBringDown);
}

void MoveTileToUiPosWithVelocity(Ref<Object> toMove, Vec2 endPos, float Velocity, Arrival OnComplete, float scale,
                                 Ref<Object> holeForBringDown) {
    LiftWhole(toMove);
    TakeOff({toMove, endPos, Velocity, std::move(OnComplete), scale, holeForBringDown});
}

void MoveTileToUiPosForFrogGlow(Ref<Object> toMove, Vec2 endPos, Arrival OnComplete, float scale,
                                Ref<Object> holeForBringDown) {
    constexpr int SLOWEST = 8, FASTEST = 11;
    const int velocity = Random::Range(SLOWEST, FASTEST + 1);
    Log::Info(fmt::format("randomVeloctity : {}", velocity));
    if (const Ref<Drawable> picture = toMove->Get<Drawable>()) Lift(picture);
    TakeOff({toMove, endPos, static_cast<float>(velocity), std::move(OnComplete), scale, holeForBringDown});
}

void MoveToPositionForGem(Ref<Object> toMove, Vec2 endPos, float velocity, CallBack complete, Ease ease) {
    Tweens::KillAll(toMove);
    OnLanding(BentFlight(toMove, endPos, velocity).SetEase(ease), toMove, std::move(complete));
}

void MoveToPositionForAward(Ref<Object> toMove, Ref<Object> endTile, float velocity, Arrival complete, Ease ease) {
    const Tween flight = BentFlight(toMove, endTile->Position(), velocity).SetEase(ease);
    if (complete) OnLanding(flight, toMove, [endTile, complete = std::move(complete)] { complete(endTile); });
}

void MoveToPositionForRockProjectile(Ref<Object> toMove, Vec2 endPos, float velocity, CallBack complete) {
    Tweens::KillAll(toMove);
    const Vec2 from = toMove->Position();
    const Tween flight = Tweens::LocalPath(toMove, BentWay(from, endPos), glm::distance(from, endPos) / velocity);
    flight.OnUpdate(toMove, [toMove, last = toMove->LocalPosition()]() mutable {
        // The exchange hands back the place of the last update and stores the present one for the
        // next. A step of zero has no direction, so the rotation is then left alone.
        const Vec2 step = toMove->LocalPosition() - std::exchange(last, toMove->LocalPosition());
        if (step != Vec2(0)) toMove->SetRotation(AngleUtil::ToAngle(step));
    });
    OnLanding(flight, toMove, std::move(complete));
}

} // namespace MovementUtils
