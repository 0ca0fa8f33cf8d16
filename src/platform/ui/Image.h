#pragma once

#include "platform/draw/Drawable.h"
#include "platform/draw/Sprite.h"

/// Fills its object's rectangle on a canvas with a sprite, keeping the sprite's borders, or with plain colour.
class Image : public Drawable {
public:
    enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    explicit Image(Sprite picture = {}) : sprite(std::move(picture)) { inCanvas = true; }

    Sprite sprite;
    /// Shows the sprite as large as fits without stretching it.
    bool preserveAspect = false;
    /// Repeats the sprite at its own size instead of stretching it.
    bool tiled = false;
    Fill fill = Fill::Whole;
    /// The share shown, from 0 to 1, when `fill` is not `Whole`.
    float fillAmount = 1;
    /// Keeps the pointer from whatever lies behind, as a popup's backdrop does. Controls need no such image.
    bool blocksPointer = false;

    /// Gives the object the sprite's own size.
    void SetNativeSize() {
        if (sprite) object->SetSize(sprite.Size());
    }

    void Draw(Painter& painter) override;
};
