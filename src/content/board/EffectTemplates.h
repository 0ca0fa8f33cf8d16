#pragma once

#include "board/model/pieces/StripeDirection.h"
#include "platform/core/Math.h"

/// The board's effects. Those that play once end by themselves; the flying ones are given back by whoever took them.
namespace EffectTemplates {

void BuildCandyBurst(Ref<Object> root);
void BuildSweep(Ref<Object> root, StripeDirection direction);
void BuildWrappedBlast(Ref<Object> root);
void BuildColorBombCharge(Ref<Object> root);
void BuildColorBombBurst(Ref<Object> root);
void BuildDoubleColorBombBurst(Ref<Object> root);
void BuildCounterBombBlast(Ref<Object> root);
void BuildRocketImpact(Ref<Object> root);
/// Something breaks into bits of the sprite `debris`, in a cloud of `dust`.
void BuildBreak(Ref<Object> root, const char* debris, Color dust);
void BuildSparkle(Ref<Object> root);
void BuildPoof(Ref<Object> root);
void BuildFloatingScore(Ref<Object> root);
void BuildCompliment(Ref<Object> root);
void BuildCellHighlight(Ref<Object> root);

void BuildBolt(Ref<Object> root);
void BuildBoltMark(Ref<Object> root);
void BuildBee(Ref<Object> root);
void BuildRocketShot(Ref<Object> root);
/// A picture that draws a trail of sparks.
void BuildFlyingMarker(Ref<Object> root, const char* picture, Color trail);

} // namespace EffectTemplates
