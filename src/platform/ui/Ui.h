#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Control;

/// Where the pointer meets the canvases.
namespace Ui {

/// A control or a blocking image lies under the pointer.
bool IsPointerOverControl();
/// The control that a press at this world point would reach; empty when none is there, or it is covered or idle.
Ref<Control> ControlAt(Vec2 point);
/// The control is switched on and not idle, and no group above it lets the pointer pass through: what is put away
/// this way is hidden even while it fades out. It may be covered.
bool TakesClicks(Ref<Control> control);

/// Called by the engine.
void RoutePointer();
void FitCanvases();
void ArrangeLayouts();

} // namespace Ui
