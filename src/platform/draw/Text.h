#pragma once

#include "platform/draw/Drawable.h"

#include <string>

enum class Typeface { Black, Bold };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// In reference pixels, as are the outline and the shadow.
    float size = 48;
    Color color = WHITE;
    Typeface typeface = Typeface::Black;
    float outline = 0;
    Color outlineColor = BLACK;
    /// How far a copy in the outline's colour shows below the letters.
    float shadow = 0;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
};

/// Shows UTF-8 text in its object's rectangle, shrunk if it would not fit; in an empty rectangle it is placed by the
/// object's position alone. It starts out `inCanvas`; clear that for lettering in the world.
class Text : public Drawable {
public:
    explicit Text(std::string content = {}, TextStyle look = {}) : text(std::move(content)), style(look) {
        inCanvas = true;
    }

    std::string text;
    /// The drawable's `color` tints the whole, outline included.
    TextStyle style;

    /// How wide the text is at its style's size, in reference pixels, laid out as it is drawn. A game that was given
    /// no fonts cannot tell, and measures 0.
    float PreferredWidth() const;

    void Draw(Painter& painter) override;
};
