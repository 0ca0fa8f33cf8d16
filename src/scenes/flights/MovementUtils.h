#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

#include <functional>

/// Curved flights across the game scene. A callback may be empty, and is dropped when the flying object has gone back
/// to its pool on the way, as it does when the level is restarted or left.
namespace MovementUtils {

using Arrival = std::function<void(Ref<Object>)>;

/// In world units a second.
inline constexpr float MIN_VELOCITY = 15;
inline constexpr float MAX_VELOCITY = 20;

/// Flies a piece from the board to a point of the display; the level cannot end while it is under way. `OnComplete`
/// does the counting and returns the piece to its pool. A bring-down item first drops into `holeForBringDown`.
void MoveTileToUiPos(Ref<Object> toMove, Vec2 endPos, Arrival OnComplete, float scale = 1,
                     Ref<Object> holeForBringDown = {});
void MoveTileToUiPosWithVelocity(Ref<Object> toMove, Vec2 endPos, float Velocity, Arrival OnComplete, float scale = 1,
                                 Ref<Object> holeForBringDown = {});
void MoveTileToUiPosForFrogGlow(Ref<Object> toMove, Vec2 endPos, Arrival OnComplete, float scale = 1,
                                Ref<Object> holeForBringDown = {});

/// A flight with a random bend, which the level does not wait for.
void MoveToPositionForGem(Ref<Object> toMove, Vec2 endPos, float velocity, CallBack complete,
                          Ease ease = Ease::InOutSine);
/// The same to where `endTile` stands now; `complete` is given `endTile`.
void MoveToPositionForAward(Ref<Object> toMove, Ref<Object> endTile, float velocity, Arrival complete,
                            Ease ease = Ease::InOutSine);
/// The same in the space of the object's parent, nose first.
void MoveToPositionForRockProjectile(Ref<Object> toMove, Vec2 endPos, float velocity, CallBack complete);

} // namespace MovementUtils
