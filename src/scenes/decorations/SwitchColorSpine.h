#pragma once

#include "platform/objects/Object.h"

/// Tints the drawable on its object as chosen or not chosen, as the duel does with the side whose turn it is.
class SwitchColorSpine : public Component {
public:
    Color selectColor = WHITE;
    Color unSelectColor = Color::Hex(0x8c8c8c);

    void Select();
    /// Also sends the object behind its siblings.
    void UnSelect();

private:
    Routine TintAtEndOfFrame(Color color);
};
