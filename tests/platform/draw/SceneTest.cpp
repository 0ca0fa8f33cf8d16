/*
 * Builds small scenes in a test game, paints them and compares the colour at chosen points, given
 * in world units, with the colour expected there. The sprite "Quarters" serves as a compass: red
 * is upper left, green upper right, blue lower left and bright lower right, so one point tells a
 * turn, a flip or a shifted texture. Points mostly lie just inside or just outside an edge, which
 * pins the edge between them. Some tests change the scene and compare again, so their later
 * pictures build on the earlier steps.
 */
#include "DrawingTest.h"

#include "platform/animation/Rig.h"

namespace {

using SceneDrawing = DrawingTest;

TEST_F(SceneDrawing, SpritesStandUprightAndFollowFlipAndPose) {
    At({0, 0})->Add<SpriteRenderer>(Sprite("Alias"));
    At({2, 0})->Add<SpriteRenderer>(Sprite("Quarters"))->flipX = true;
    // The turn is counter-clockwise about the sprite's own centre: the red corner goes from (-0.3,
    // 0.3) to (-0.3, -0.3), and the offset of 3 brings it to (3.7, 2.7). Half alpha over black
    // leaves 0x80 of the red.
    At({4, 0})->Add<SpriteRenderer>(Sprite("Quarters"))->object->pose = {
        .offset = {0, 3}, .rotation = 90, .alpha = 0.5f};
    ExpectPicture({{{-0.3, 0.3}, RED},
                   {{0.3, 0.3}, GREEN},
                   {{-0.3, -0.3}, BLUE},
                   {{0.6, 0}, NOTHING},
                   {{2.3, 0.3}, RED},
                   {{3.7, 2.7}, 0x800000}});
}

TEST_F(SceneDrawing, LayerThenOrderThenTreeDecidesWhatIsOnTop) {
    AddSquare({0, 0}, RED, {"Front", -5});
    AddSquare({1, 0}, GREEN, {"Default", 9});
    AddSquare({2, 0}, BLUE, {"Default", 1});
    // The canvas ties with the blue square on layer and order, so the later one in the tree wins:
    // the panel covers the square at (2.5, 0), but does not reach (2.5, 0.8).
    const Ref<Object> canvas = AddCanvas({"Default", 1});
    const Ref<Object> panel = AddBox(canvas, {10, 1});
    panel->Add<Image>();
    const Ref<Object> lifted = AddBox(panel, {0.5, 1});
    // A nested canvas with its own sorting leaves its parent's place. It covers the red square,
    // while the panel around it stays below that square.
    lifted->Add<Canvas>(Sorting("Front"));
    lifted->Add<Image>()->color = Color::Hex(BLUE);
    ExpectPicture({{{0.5, 0}, RED}, {{1.5, 0}, GREEN}, {{2.5, 0}, BRIGHT}, {{2.5, 0.8}, BLUE}, {{0, 0}, BLUE}});
    EXPECT_THROW(Sorting("Nowhere"), std::runtime_error);
}

TEST_F(SceneDrawing, BatchesJoinOnlyWhereTheOrderCannotShow) {
    for (int i = -20; i < 20; ++i) {
        AddSquare({0, i * 3}, GREEN);
        At({0, i * 3})->Add<SpriteRenderer>(Sprite("Quarters"));
    }
    // The rows are 3 units apart and do not touch, so all squares may be drawn before all sprites.
    // Each visible row is two quads of six vertices.
    EXPECT_EQ(painter.Paint().Batches().size(), 2U);
    EXPECT_EQ(painter.Paint().Vertices().size(), 7U * 12) << "only seven rows are on the screen";

    // This square comes later than the sprite at the origin and overlaps it. Joined to the batch
    // of green squares it would end up beneath that sprite, so it needs a third batch.
    AddSquare({1, 0}, BLUE);
    EXPECT_EQ(painter.Paint().Batches().size(), 3U);
    ExpectPicture({{{-0.3, 0.3}, RED}, {{0.3, 0.3}, BLUE}});
}

TEST_F(SceneDrawing, OverlappingMasksShowEachPointOnce) {
    for (const auto& [y, masking] : {std::pair{0, Masking::VisibleInside}, {3, Masking::VisibleOutside}}) {
        const auto square = AddSquare({0, y}, BRIGHT);
        square->masking = masking;
        square->SetAlpha(0.5f);
    }
    AddSquare({0, -3}, RED);
    // The masks span x from -1.1 to -0.1 and from -0.6 to 0.4, so x = -0.3 lies in both. A
    // half-transparent square drawn once per mask would be 0xBF grey there instead of 0x80.
    At({-0.6, 0})->Add<SpriteMask>(Vec2(1, 20));
    At({-0.1, 0})->Add<SpriteMask>(Vec2(1, 20));
    constexpr uint32_t GREY = 0x808080;
    ExpectPicture({{{-0.8, 0}, GREY},
                   {{-0.3, 0}, GREY},
                   {{0.2, 0}, GREY},
                   {{0.7, 0}, NOTHING},
                   {{-0.8, 3}, NOTHING},
                   {{0.2, 3}, NOTHING},
                   {{0.7, 3}, GREY},
                   {{0, -3}, RED},
                   {{0.7, -3}, RED}});
}

TEST_F(SceneDrawing, ClipsCutAndGroupsFadeWithoutMovingTheTexture) {
    const Ref<Object> window = AddBox(AddCanvas(), {2, 2});
    window->Add<Clip>();
    window->Add<CanvasGroup>()->alpha = 0.5f;
    // The image spans x from -1.5 to 2.5, so red meets green at 0.5. Fitting the texture to the
    // visible part, -1 to 1, would move that edge to 0 and turn (0.3, 0.5) green.
    AddBox(window, {4, 4})->Add<Image>(Sprite("Quarters"))->SetPosition({0.5, 0});
    ExpectPicture({{{0.3, 0.5}, 0x800000}, {{0.7, 0.5}, 0x008000}, {{1.2, 0.5}, NOTHING}, {{0, 1.2}, NOTHING}});
}

TEST_F(SceneDrawing, ImagesSliceTileAndFill) {
    const auto image = AddBox(AddCanvas(), {4, 4})->Add<Image>(Sprite("Framed"));
    ExpectPicture({{{-1.9, 1.5}, RED}, {{-1, 1.5}, GREEN}, {{-1.9, -1.9}, BLUE}, {{1, -1.9}, BRIGHT}});

    image->sprite = Sprite("Quarters");
    image->tiled = true;
    // Tiles of one unit start at the box's lower left corner, (-2, -2), so (-1.75, -1.25) is a
    // quarter across and three quarters up the first one, which is red.
    ExpectPicture({{{-1.75, -1.25}, RED}, {{1.25, 1.75}, RED}, {{1.75, 1.25}, BRIGHT}, {{2.2, 1.25}, NOTHING}});

    image->sprite = {};
    // Of 4 units this is 2.5, so a fill from the left ends at x = -2 + 2.5 = 0.5, between the two
    // points tested. Clockwise it covers 225 degrees from the top: (-0.8, -1) lies at about 219
    // degrees and (-1, -0.8) at about 231.
    image->fillAmount = 0.625f;
    using enum Image::Fill;
    for (const auto& [fill, shown, hidden] :
         std::vector<std::tuple<Image::Fill, Vec2, Vec2>>{{FromLeft, {0.4, 0}, {0.6, 0}},
                                                          {FromRight, {-0.4, 0}, {-0.6, 0}},
                                                          {FromBottom, {0, 0.4}, {0, 0.6}},
                                                          {FromTop, {0, -0.4}, {0, -0.6}},
                                                          {Clockwise, {-0.8, -1}, {-1, -0.8}}}) {
        image->fill = fill;
        ExpectPicture({{shown, BRIGHT}, {hidden, NOTHING}});
    }
}

TEST_F(SceneDrawing, LineRepeatsItsSpriteRoundABend) {
    const auto line = At({3, 3})->Add<LineRenderer>();
    // The doubled first point makes a piece without length, which must disturb neither the
    // direction nor the repeat.
    line->points = {{0, 0}, {0, 0}, {4, 0}, {4, 4}};
    line->inWorldSpace = true;
    line->width = 1;
    line->sprite = Sprite("Quarters");
    line->repeatLength = 2;
    // The repeat is counted through the bend: (3.75, 2.5) is 4 + 2.5 = 6.5 units along, a quarter
    // into a repeat, and on the left of the line, where the sprite's top runs. (4.3, -0.4) lies in
    // the outer corner, past the ends of both legs.
    ExpectPicture({{{0.5, 0.25}, RED},
                   {{1.5, 0.25}, GREEN},
                   {{2.5, -0.25}, BLUE},
                   {{4.3, -0.4}, BRIGHT},
                   {{3.75, 2.5}, RED},
                   {{2, 0.6}, NOTHING}});
}

TEST_F(SceneDrawing, RigShowsBonesOverlaysSkinsAndSwaps) {
    // At about 87.27 pixels to a unit, the hand sits 3 units along the arm, and "wave" moves it
    // one unit further.
    game.AddResource("Rigs/Arm", R"({
        "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 261.8}],
        "slots": [{"name": "palm", "bone": "hand", "sprite": ""}], "skins": {"Gloved": {"palm": "Quarters"}},
        "clips": {
            "raise": {"length": 1, "curves": [{"target": "arm", "property": "Rotation", "times": [0], "values": [90]}]},
            "wave": {"length": 1, "swaps": [{"slot": "palm", "time": 0.5, "sprite": ""}],
                     "curves": [{"target": "hand", "property": "X", "times": [0], "values": [87.27]}]}}})");
    const auto rig = At({0, 0})->Add<Rig>("Rigs/Arm");
    rig->SetSkin("Gloved");
    rig->flipX = true;
    ExpectPicture({{{-2.7, 0.3}, RED}});

    rig->flipX = false;
    rig->Play("raise");
    // Both clips act at once: the raised arm puts the hand at (0, 3) and this one lifts it to (0,
    // 4). After 0.6 s the swap has taken the sprite away. After 1.2 s the clip has ended, and its
    // shift and swap are gone while the arm stays up.
    rig->Play("wave", Repeat::Once, 1);
    ExpectPicture({{{-0.3, 3.7}, RED}});
    game.Wait(0.6f);
    ExpectPicture({{{-0.3, 3.7}, NOTHING}});
    game.Wait(0.6f);
    ExpectPicture({{{-0.3, 2.7}, RED}});
}

TEST_F(SceneDrawing, WideWindowGetsBlackBarsInEveryGameOfTheProcess) {
    for (int round = 0; round < 2; ++round) {
        // The second round shows that the bars come back after a restart, too.
        game.Restart();
        Screen::SetWindowSize({800, 400});
        AddSquare({0, 0}, RED)->object->SetScale(100);
        ExpectPicture({{{8, 0}, RED}, {{8.5, 0}, NOTHING}});
    }
}

TEST_F(SceneDrawing, DecodedPictureIsDrawnAndBadOnesAreRefused) {
    const std::string png = QuartersPng();
    const Sprite copy = Sprite::Decode(Sprite::Decode(png).EncodePng());
    EXPECT_EQ(copy.Size(), Vec2(32));
    At({0, 0})->Add<SpriteRenderer>(copy)->size = Vec2(2);
    ExpectPicture({{{-0.5, 0.5}, RED}, {{0.5, -0.5}, BRIGHT}});

    // The 18 bytes end inside the width field of the PNG header, and the JPEG stops right after a
    // frame marker. The last one is a complete PNG, yet 5000 pixels wide, and is refused as well.
    for (const std::string& bytes : {std::string(), png.substr(0, 18), png.substr(0, png.size() / 2),
                                     std::string("\xff\xd8\xff\xc0"), Pictures::EncodePng(Bitmap({5000, 1}))}) {
        EXPECT_FALSE(Sprite::Decode(bytes));
    }
    EXPECT_FALSE(Sprite("Unknown"));
    game.expectedErrors = 1;
}

} // namespace
