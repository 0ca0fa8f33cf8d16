#pragma once

#include "platform/draw/Sorting.h"
#include "platform/objects/Object.h"

#include <optional>

/// The ground that interface objects stand on. A canvas with no other above it covers the picture and makes its own
/// space reference pixels. One further down only lifts its objects to another place in the drawing order.
class Canvas : public Component {
public:
    static constexpr int ScriptOrder = -100000;

    explicit Canvas(Sorting place = {}) : sorting(place) {}

    Sorting sorting;
    /// While this is clear, a canvas inside another draws as part of that one.
    bool overrideSorting = true;
    /// 0 keeps the reference width and 1 the reference height; unset, the whole reference screen always fits.
    std::optional<float> match;

    /// Covers the picture as it is now. The engine does this every frame.
    void Fit();

private:
    void OnCreate() override { Fit(); }
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Fades the interface objects on and below its object, and can take them out of the pointer's reach.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// While this is clear the pointer passes through them.
    bool blocksPointer = true;
    /// While this is clear their controls stop the pointer but do nothing.
    bool interactable = true;
};

/// Cuts off the interface objects below its object at that object's rectangle, for the eye and the pointer.
class Clip : public Component {};
