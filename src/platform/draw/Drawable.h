#pragma once

#include "platform/draw/Sorting.h"
#include "platform/objects/Object.h"

class Painter;

/// What the `SpriteMask`s of the scene do to a drawable.
enum class Masking { None, VisibleInside, VisibleOutside };

/// Base of every component that shows something. `SetEnabled(false)` hides it.
class Drawable : public Component {
public:
    Color color = WHITE;
    /// Adds light instead of covering.
    bool additive = false;
    Masking masking = Masking::None;
    /// In a canvas it is sized in reference pixels, drawn in tree order with that canvas, and faded and clipped by the
    /// groups and clips above it. Otherwise it is sized in world units and drawn by its own `sorting`.
    bool inCanvas = false;
    Sorting sorting;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// Paints in the object's own space. It runs only when a frame is drawn, so it changes nothing the game reads.
    virtual void Draw(Painter& painter) = 0;
};
