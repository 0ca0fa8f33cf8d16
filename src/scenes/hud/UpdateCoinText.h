#pragma once

#include "platform/objects/Object.h"

/// Lets the quest panel refresh the coin count of the map, which is the `Text` on this object.
class UpdateCoinText : public Component {
public:
    static inline Ref<UpdateCoinText> Instance;

    void Show(int coin);

private:
    void OnCreate() override { Instance = this; }
};
