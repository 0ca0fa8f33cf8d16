/*
 * Gives drawing tests an engine with a small picture of known colours in its resources, helpers
 * that put squares and boxes in the scene, and a check of the colours that come out. Quarters
 * makes the pixels, which reach the engine as a TGA page that the sprite list refers to. After a
 * test has built its scene, ExpectPicture captures it through a PNG file into `picture` and
 * samples that at points of the world. `picture` keeps the last capture until the next one
 * replaces it.
 */
#pragma once

#include "platform/desktop/FontFiles.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/Pictures.h"
#include "platform/draw/Renderers.h"
#include "platform/draw/ScenePainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

/// A game whose picture can be read. The sprite "Quarters" is one world unit square: red and green above, blue and
/// white below. "Framed" is the same with its left and bottom halves as borders.
class DrawingTest : public testing::Test {
protected:
    static constexpr uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, BRIGHT = 0xffffff, NOTHING = 0;

    DrawingTest() {
        InstallOffscreenCapture();
        Files::Write(game.DataFolder().parent_path() / "resources/page.tga", QuartersPage());
        game.AddResource("sprites", R"({"pages": [{"file": "page.tga", "width": 32, "height": 32}], "sprites": [
            {"name": "Quarters", "w": 32, "h": 32, "width": 87.27, "height": 87.27},
            {"name": "Framed", "w": 32, "h": 32, "width": 40, "height": 40, "border": [20, 5, 5, 20]}]})");
        game.AddResource("sprite_aliases", R"({"Alias": "Quarters"})");
    }

    static Bitmap Quarters() {
        constexpr std::array<std::array<uint32_t, 2>, 2> COLORS{{{RED, GREEN}, {BLUE, BRIGHT}}};
        Bitmap bitmap({32, 32});
        for (size_t i = 0; i < bitmap.bytes.size(); ++i) {
            // `i / 4` is the pixel, and its row and column are each halved at 16 to choose the
            // colour. Byte 2116 is in pixel 529, row 16 and column 17, so it takes COLORS[1][1],
            // BRIGHT. The low byte added is a full alpha.
            const uint32_t rgba = COLORS[i / 4 / 32 / 16][i / 4 % 32 / 16] << 8U | 0xffU;
            // The four bytes come out as red, green, blue, alpha, by shifts of 24, 16, 8 and 0.
            bitmap.bytes[i] = rgba >> (24 - i % 4 * 8);
        }
        return bitmap;
    }
    static std::string QuartersPng() { return Pictures::EncodePng(Quarters()); }
    static std::string QuartersPage() {
        std::vector<uint8_t> bytes = Quarters().bytes;
        // TGA keeps its pixels as blue, green, red, alpha, so red and blue change places.
        for (size_t i = 0; i < bytes.size(); i += Bitmap::CHANNELS) std::swap(bytes[i], bytes[i + 2]);
        const std::string header{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 32, 0, 32, 0x28};
        return header + std::string(bytes.begin(), bytes.end());
    }

    static Ref<Object> At(Vec2 position) {
        const Ref<Object> object = Object::Create("Thing");
        object->SetPosition(position);
        return object;
    }
    static Ref<MeshRenderer> AddSquare(Vec2 center, uint32_t rgb, Sorting sorting = {}) {
        const auto mesh = At(center)->Add<MeshRenderer>();
        // The corners lie one unit from the centre, so a square is two units wide and two of them
        // overlap when their centres are less than that apart.
        mesh->vertices = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        mesh->color = Color::Hex(rgb);
        mesh->sorting = sorting;
        return mesh;
    }
    static Ref<Object> AddCanvas(Sorting sorting = {}) {
        return Object::Create("Canvas")->Add<Canvas>(sorting)->object;
    }
    /// `size` is in world units.
    static Ref<Object> AddBox(Ref<Object> parent, Vec2 size) {
        const Ref<Object> box = parent->AddChild("Box");
        // Sizes in a canvas are in pixels, unlike the positions given to At.
        box->SetSize(size * Screen::PIXELS_PER_UNIT);
        return box;
    }

    void Capture() {
        const auto file = game.DataFolder() / "shot.png";
        // PNG loses nothing, so the colours read back are those captured. Each call writes over
        // the same file.
        Screen::Capture(file);
        picture = Pictures::Load(file).value();
    }
    /// Captures, and compares the colours at points of the world.
    void ExpectPicture(const std::vector<std::pair<Vec2, uint32_t>>& expected) {
        Capture();
        for (const auto& [point, rgb] : expected) {
            const Vec2i pixel = Screen::WorldToWindow(point);
            // Alpha is not compared. For 0x00ff00 the shifts of 16, 8 and 0 give 0, 255 and 0, and
            // each channel may be off by 3.
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(picture.bytes.at(pixel.y * picture.Pitch() + pixel.x * Bitmap::CHANNELS + channel),
                            rgb >> (16 - 8 * channel) & 0xffU, 3)
                    << "channel " << channel << " at " << point.x << ", " << point.y;
            }
        }
    }

    // Members are made in this order and destroyed in reverse: the engine is there before the
    // fonts and the painter and outlives them, and `fonts` must stay above the painter that is
    // built from it.
    TestEngine game;
    Bitmap picture;
    FontFiles fonts;
    ScenePainter painter{fonts};
};
