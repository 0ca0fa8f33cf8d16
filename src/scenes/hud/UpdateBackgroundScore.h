#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// Widens the score box when the score outgrows it.
class UpdateBackgroundScore : public Component {
public:
    Ref<Text> scoreText;

    void UpdateWidth();
    void ResetWidth() { object->SetSize({minWidth, height}); }
    static float GetTextWidth(Ref<Text> text);

private:
    void OnCreate() override;
    void OnFrame() override;

    float height = 0;
    float minWidth = 0;
    size_t lastScoreLenght = 1;
};
