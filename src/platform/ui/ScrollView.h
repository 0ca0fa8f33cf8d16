#pragma once

#include "platform/ui/Controls.h"

/// Moves a taller child up and down behind its object's rectangle, by dragging, with inertia, and by the wheel.
/// Add a `Clip` to hide what sticks out. Content shorter than the view rests at its top.
class ScrollView : public Control {
public:
    Ref<Object> content;
    /// Raised whenever the content has moved, whoever moved it.
    Event<> onScrolled;

    /// 0 with the content's bottom in view, 1 with its top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement() { velocity = 0; }

    void OnPress() override;
    void OnRelease() override { held = false; }
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnWheel(float notches) override;

private:
    void OnFrame() override;
    void OnDeactivate() override;
    /// The content's local y with its top in view, and how far it can rise from there.
    float TopPosition() const;
    float Travel() const;
    void MoveContentTo(float y);

    float velocity = 0;
    float reportedY = 0;
    bool held = false;
};
