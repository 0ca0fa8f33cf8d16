#pragma once

#include "platform/animation/Rig.h"

/// Holds the shimmer of a striped candy.
class StripedFx : public Component {
public:
    Ref<Rig> skeAni;

private:
    void OnCreate() override { skeAni = Get<Rig>(); }
};
