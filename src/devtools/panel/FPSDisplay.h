#pragma once

#include "foundation/Singleton.h"
#include "platform/draw/Text.h"

/// Shows the smoothed frame time in the top left corner.
class FPSDisplay : public Orvesk::Patterns::Singleton<FPSDisplay> {
public:
    /// A child of a canvas on this object.
    Ref<Text> label;

private:
    void InitInAwake() override {}
    void OnFrame() override;
    void LayOutLabel() const;

    float _deltaTime = 0;
};
