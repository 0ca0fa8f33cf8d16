#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>

/// The sound and sparkle of a star that pops into its place.
class PopStarParitcle : public Component {
public:
    Ref<ParticleEmitter> ps;
    std::string popSoundName = "StarPop1";

    void PlayPopStar();
};
