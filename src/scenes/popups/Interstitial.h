#pragma once

#include "foundation/Callbacks.h"
#include "platform/core/Ref.h"

/// The ad that may come between a popup's button and what the button does.
namespace Interstitial {

/// Logs its answer.
bool IsReady();
/// Runs `next` after an ad, shown with a chance of `percent`, or at once when there is none. It is dropped when
/// `owner` is gone by then.
void OfferBefore(float percent, Owner owner, CallBack next);

} // namespace Interstitial
