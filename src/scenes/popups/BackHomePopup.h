#pragma once

#include "scenes/Popup.h"

/// Asks whether to leave the level for the map.
class BackHomePopup : public Popup {
public:
    Ref<SceneTransition> transition;

    void Back();
    void Cancle() { Close(); }
};
