#pragma once

#include "platform/draw/Particles.h"

/// The burst of a candy: the particles of its own object take the candy's colour.
class CandyFx : public Component {
public:
    void setColor(Color startColor, Color /*endColor*/) { Get<ParticleEmitter>()->color = startColor; }
};
