/*
 * Sets each tint at the end of the frame, so that it comes after colours set earlier in that
 * frame.
 */
#include "scenes/decorations/SwitchColorSpine.h"

#include "platform/draw/Drawable.h"

void SwitchColorSpine::Select() { Start(TintAtEndOfFrame(selectColor)); }

void SwitchColorSpine::UnSelect() {
    object->SetSiblingIndex(0);
    Start(TintAtEndOfFrame(unSelectColor));
}

Routine SwitchColorSpine::TintAtEndOfFrame(Color color) {
    co_await EndOfFrame();
    Get<Drawable>()->color = color;
}
