/*
 * Draws a text by laying it out in reference pixels and painting one textured quad for each glyph
 * found in the atlas. The box goes into the layout divided by the units per pixel, and the letters
 * come back multiplied by them.
 */
#include "platform/draw/Text.h"

#include "platform/Engine.h"
#include "platform/draw/GlyphAtlas.h"
#include "platform/draw/Painter.h"
#include "platform/draw/TextLayout.h"

namespace {

/// A rectangle that the text cannot leave, known without laying it out.
Rect Reach(const Rect& box, float letterSize, size_t letterCount) {
    constexpr float ROOMIEST_LETTER = 1.5f;
    // In a box without width or height, the margin allows for all letters in a row: four letters
    // of size 10 reach 60 to each side, against 15 in a limited box.
    const bool limited = box.Size().x > 0 && box.Size().y > 0;
    const float margin = letterSize * ROOMIEST_LETTER * static_cast<float>(limited ? 1 : letterCount);
    return {box.min - margin, box.max + margin};
}

void PaintLetters(Painter& painter, const TextLayout& layout, const GlyphAtlas::Cut& cut, Color color) {
    const float unit = painter.UnitsPerPixel();
    for (const auto& [code, pen] : layout.letters) {
        const auto glyph = painter.Glyphs().Find(code, cut);
        // A letter without a glyph is skipped; the others keep their places, which the layout has
        // already set.
        if (!glyph) continue;
        const Rect area{(pen + glyph->area.min * layout.size) * unit, (pen + glyph->area.max * layout.size) * unit};
        painter.Paint(Polygon::Quad(area, glyph->uvBottomLeft, glyph->uvTopRight), {&painter.Glyphs().Sheet()}, color);
    }
}

} // namespace

float Text::PreferredWidth() const {
    Fonts* fonts = App::GetFonts();
    return fonts ? TextLayout::PreferredWidth(text, style, *fonts) : 0;
}

void Text::Draw(Painter& painter) {
    const float unit = painter.UnitsPerPixel();
    const Rect box = object->LocalRect();
    // Tested before the layout is made, so text out of sight costs little.
    if (text.empty() || style.size <= 0 || !painter.Sees(Reach(box, style.size * unit, text.size()))) return;

    const TextLayout layout(text, style, {box.min / unit, box.max / unit}, painter.Glyphs().Source());
    // Uses the size that the layout settled on, in window pixels, rather than the one the style
    // asks for.
    const auto cut = GlyphAtlas::Cut::For(style, layout.size * unit * painter.WindowPixelsPerUnit());
    // All outlines go down first, so that none covers the letter before it.
    if (cut != cut.Bare()) PaintLetters(painter, layout, cut, style.outlineColor * WHITE.WithAlpha(style.color.a));
    PaintLetters(painter, layout, cut.Bare(), style.color);
}
