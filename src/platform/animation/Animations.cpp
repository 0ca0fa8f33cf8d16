/*
 * Passes the frame's seconds on to the clip tracks that are moving.
 */
#include "platform/animation/Animations.h"

#include "platform/animation/ClipTrack.h"

void Animations::Step(float seconds) { ClipTrack::AdvanceAll(seconds); }
