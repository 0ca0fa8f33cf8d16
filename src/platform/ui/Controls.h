#pragma once

#include "platform/core/Event.h"
#include "platform/objects/Object.h"

class Image;

/// Base of whatever takes the pointer within its object's rectangle. Tests and play scripts know a control by its
/// object's name, so give each a plain one.
class Control : public Component {
public:
    bool interactable = true;

    virtual void OnPress() {}
    /// The press has ended, with a click or without.
    virtual void OnRelease() {}
    /// Pressed and released on this control.
    virtual void OnClick() {}
    /// A control that takes drags also takes over one that began on a control below it.
    virtual bool TakesDrags() const { return false; }
    /// From one world point to another, once a frame while the drag lasts.
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnWheel(float /*notches*/) {}
};

/// A control that is clicked. An `Animator` on its object gets the triggers "Down" and "Up".
class Button : public Control {
public:
    Event<> onClick;

    void OnPress() override;
    void OnRelease() override;
    void OnClick() override { onClick.Raise(); }
};

/// A button that is on or off.
class Toggle : public Button {
public:
    /// Shown while it is on.
    Ref<Object> mark;
    Event<bool> onChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void OnClick() override;

private:
    void OnCreate() override;

    bool on = false;
};

/// A value chosen by dragging along the object's width.
class Slider : public Control {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// A child that is moved to the value, and an image that is filled up to it. Both are optional.
    Ref<Object> handle;
    Ref<Image> fill;
    Event<float> onChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void OnPress() override;
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 from, Vec2 to) override;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();
    void MoveTo(Vec2 point);

    float value = 0;
};
