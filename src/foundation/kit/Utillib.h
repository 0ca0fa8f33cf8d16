#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/objects/Object.h"

namespace Brannock {

namespace Utillib {

inline constexpr int TRUE = 1;
inline constexpr int FALSE = 0;
inline constexpr const char* TAG = "Utillib";

/// Whether the device reports a network; no request is made.
bool CheckConnection();
/// A routine, not yet started, that waits and then calls back.
Routine StartDelay(float timeDelay, CallBack callBack);
void SetActiveChild(Ref<Object> parent, bool isActive);

} // namespace Utillib

namespace MathUtil {

/// To `digits` decimals; an exact half goes to the even neighbour.
float Round(float value, int digits);

} // namespace MathUtil

namespace MyTween {

using MyTweenCompleted = CallBack;

/// Swells an object and lets it shrink back, as a press does. It is ignored while another such press is playing.
void AninButtonClickScaleUpToDown(Ref<Object> pressed, MyTweenCompleted callBack = {});

} // namespace MyTween

} // namespace Brannock
