#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>

/// The little crab that makes the duel opponent's swap. It switches itself off, so its routines are started elsewhere.
/// Until its first swap it waits at `restingPlace`, a point of the display that it covers nothing at.
class MicroCua : public Component {
public:
    static inline Ref<MicroCua> Instance;

    std::string AppearAnimation, CutAnimation;
    Ref<Object> restingPlace;

    void SetSkin(const std::string& skin);
    /// Scuttles onto a cell and pinches it.
    Routine IeAppear(Vec2 position);
    Routine IeHide();
    void Hide();

private:
    void OnCreate() override;
    /// The display is laid out anew whenever the window changes shape.
    void OnFrame() override;

    bool resting = true;
};
