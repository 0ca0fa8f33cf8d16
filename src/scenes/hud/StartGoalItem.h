#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

/// One goal as the start, goals and lose popups list it.
class StartGoalItem : public Component {
public:
    Ref<Image> itemImage, tickImage;
    Ref<Text> numberText;

    /// A `number` of 0 or less reads "All".
    void Show(Sprite item, int number, bool isComplete);
};
