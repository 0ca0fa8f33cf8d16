#pragma once

#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

#include <string>

/// The mallet beside a classic boss. It is hidden until it first appears.
class HitItemController : public Component {
public:
    std::string startAni, idleAni, impactAni, hitAni, hitEvent;
    /// The swing has landed.
    Event<> OnHitEvent;

    void Appear();
    void Hit();
    void Impact();

private:
    void OnCreate() override;
    void OnFirstRun() override;
};
