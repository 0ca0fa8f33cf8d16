#pragma once

namespace Animations {

/// Advances the clocks of every active rig and animator and raises their events. Called by the engine.
void Step(float seconds);

} // namespace Animations
