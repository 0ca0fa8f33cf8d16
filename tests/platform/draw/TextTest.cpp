/*
 * Checks how text is broken into lines, sized, placed and drawn. The layout tests use fonts whose
 * letters are all one size wide, so widths are plain letter counts times the size and can be
 * checked by hand. The drawing tests use the real fonts of the drawing fixture, and therefore
 * compare with measured values or look at painted points and vertex counts.
 */
#include "DrawingTest.h"

#include "platform/draw/TextLayout.h"

namespace {

/// Every letter is as wide as the text's size.
class SquareLetters : public Fonts {
    float Advance(Typeface /*typeface*/, char32_t /*letter*/, char32_t /*next*/) override { return 1; }
    float CapitalHeight(Typeface /*typeface*/) override { return 1; }
    // Layout needs only the two measures above, so an empty picture is enough.
    Coverage Rasterize(Typeface /*typeface*/, char32_t /*letter*/, int /*pixelSize*/) override { return {}; }
};

std::u32string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        // A new line is known by a change in the pen's height. The space or line break at which a
        // line ends is not among the letters, so the bar stands in its place.
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += U'|';
        lines += layout.letters[i].code;
    }
    return lines;
}

TEST(TextLayout, WrapsAndShrinksToFitItsBox) {
    struct Case {
        std::string text;
        bool wrap;
        Align align;
        Vec2 box;
        std::u32string lines;
        float size;
    };
    SquareLetters fonts;
    // Eight letters of size 10 fill the width of 80 exactly and still fit. The same text centred
    // is split evenly instead, 50 and 50. In the third case five letters would fit the width of 30
    // at size 6, so it is the height of 11.25 that forces size 5.
    for (const auto& [text, wrap, align, box, lines, size] : std::vector<Case>{
             {"aa bb cc dd", true, Align::Left, {80, 100}, U"aa bb cc|dd", 10},
             {"aa bb cc dd", true, Align::Center, {80, 100}, U"aa bb|cc dd", 10},
             {"aa bb cc dd", true, Align::Left, {30, 11.25}, U"aa bb|cc dd", 5},
             {"aa bb cc dd", false, Align::Left, {55, 100}, U"aa bb cc dd", 5},
             {"abcdefgh i", true, Align::Left, {40, 100}, U"abcdefgh|i", 5},
             {"aa bb\r\ncc\n", true, Align::Left, {0, 0}, U"aa bb|cc", 10},
             {"\xc3\xa9\xe2\x82\xac\xff\xe2\x82", false, Align::Left, {0, 0}, U"\u00e9\u20ac??", 10},
         }) {
        // Without wrapping, eleven letters in 55 units come to size 5. A word is not broken:
        // "abcdefgh" shrinks to 40 / 8 = 5. A box of zero sets no limit, "\r\n" is one break, and
        // a final break adds no line. A byte that is not UTF-8 becomes one question mark, and so
        // does a letter cut short after two of its three bytes.
        const TextLayout layout(text, {.size = 10, .align = align, .wrap = wrap}, {Vec2(0), box}, fonts);
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_NEAR(layout.size, size, 0.05) << text;
    }
}

TEST(TextLayout, AlignsInItsBoxOrOnItsPoint) {
    SquareLetters fonts;
    const auto firstPen = [&fonts](Align align, VerticalAlign vertical, Vec2 box) {
        return TextLayout("ab", {.size = 10, .align = align, .verticalAlign = vertical}, {Vec2(0), box}, fonts)
            .letters[0]
            .pen;
    };
    // The pen stands on the baseline and y grows upwards, so a capital of height 10 at the top of
    // 50 starts at 40.
    EXPECT_EQ(firstPen(Align::Left, VerticalAlign::Top, {100, 50}), Vec2(0, 40));
    EXPECT_EQ(firstPen(Align::Right, VerticalAlign::Bottom, {100, 50}), Vec2(80, 0));
    // With a box of zero the text is set around the point itself: 20 wide and 10 high gives (-10,
    // -5).
    EXPECT_EQ(firstPen(Align::Center, VerticalAlign::Middle, {0, 0}), Vec2(-10, -5));
}

TEST(TextLayout, ATextMeasuresWithTheFontsOfItsGame) {
    const auto widthOf = [](std::shared_ptr<Fonts> fonts) {
        TestEngine game([&fonts](EngineSetup& setup) { setup.fonts = fonts; });
        // The text must be measured while this game is still alive, since its fonts come from
        // there.
        return Object::Create("Label")->Add<Text>("ab", TextStyle{.size = 10})->PreferredWidth();
    };
    EXPECT_EQ(widthOf(std::make_shared<SquareLetters>()), 20);
    // Without fonts the width is 0 and nothing fails.
    EXPECT_EQ(widthOf(nullptr), 0);
}

using TextDrawing = DrawingTest;

TEST_F(TextDrawing, LetterIsCentredWithItsOutlineAroundAndItsShadowBelow) {
    constexpr float UNIT = Screen::PIXELS_PER_UNIT;
    const TextStyle style{.size = 4 * UNIT, .outline = UNIT / 2, .outlineColor = Color::Hex(RED), .shadow = UNIT / 2};
    // The capital is 4 units times its relative height and centred on the object, so its top is
    // half of that above the middle.
    const float top = fonts.CapitalHeight(style.typeface) * 2;
    At({0, 0})->Add<Text>("I", style)->inCanvas = false;
    for (const Vec2i& window : {Vec2i(540, 960), Vec2i(1080, 1920)}) {
        Screen::SetWindowSize(window);
        // Above the letter there is only the outline, 0.5 units. Below, the shadow drops it by
        // another 0.5, so red reaches down to 1 unit under the letter. Points in world units must
        // show the same in the window of twice the size.
        ExpectPicture({{{0, top - 0.05f}, BRIGHT},
                       {{0, top + 0.05f}, RED},
                       {{0, top + 0.45f}, RED},
                       {{0, top + 0.55f}, NOTHING},
                       {{0, -top + 0.05f}, BRIGHT},
                       {{0, -top - 0.95f}, RED},
                       {{0, -top - 1.05f}, NOTHING}});
    }
}

TEST_F(TextDrawing, PairsAreKerned) {
    // A next letter of 0 means that none follows, which gives the width without kerning.
    EXPECT_LT(fonts.Advance(Typeface::Black, U'A', U'V'), fonts.Advance(Typeface::Black, U'A', 0) - 0.01f);
}

TEST_F(TextDrawing, NoLetterIsLostWhenTheAtlasFillsUp) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const Ref<Object> canvas = AddCanvas();
    const int firstSide = painter.Glyphs().Side();
    for (const char letter : letters) {
        canvas->AddChild("Letter")->Add<Text>(std::string(1, letter), TextStyle{.size = 500, .outline = 8});
    }
    // Each letter is two quads of six vertices, one for the outline and one for the face, so 52
    // letters make 624. A letter dropped while the atlas grows would lower the count.
    EXPECT_EQ(painter.Paint().Vertices().size(), letters.size() * 2 * 6);
    EXPECT_GT(painter.Glyphs().Side(), firstSide);
}

TEST_F(TextDrawing, ThePreferredWidthIsTheNarrowestBoxThatKeepsTheSize) {
    for (const TextStyle& style :
         {TextStyle{.size = 38}, TextStyle{.size = 60, .typeface = Typeface::Bold, .outline = 6}}) {
        for (const std::string text : {"123456", "Level 12", "Wavy\nlines"}) {
            const float width = TextLayout::PreferredWidth(text, style, fonts);
            const auto sizeIn = [&](float boxWidth) {
                // The height of 1000 leaves the width as the only thing that can shrink the text.
                return TextLayout(text, style, {Vec2(0), {boxWidth, 1000}}, fonts).size;
            };
            EXPECT_NEAR(sizeIn(width), style.size, 0.001) << text;
            EXPECT_LT(sizeIn(width - 1), style.size - 0.1f) << text;
        }
    }
}

} // namespace
