#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>

/// The health of a classic boss or the axe boss.
class HealthBar : public Component {
public:
    Ref<Image> fillImage;
    Ref<Text> healthText;

    void SetAmout(std::string text, float fraction);
};
