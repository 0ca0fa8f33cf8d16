/*
 * Builds boxes and controls on one canvas, sends pointer input at world positions and checks
 * layout, stacking order and what the controls do. Buttons add their names to a shared list when
 * clicked, so the list shows which one was reached and in what order. Input goes through the
 * game's Click and Pointer helpers, or straight to Input::Feed where several reports must fall
 * within one frame.
 */
#include "platform/ui/Ui.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Kind = Input::Report::Kind;

namespace {

struct UiTest : testing::Test {
    static Ref<Object> AddBox(Ref<Object> parent, std::string name, Vec2 size) {
        const Ref<Object> box = parent->AddChild(std::move(name));
        box->SetSize(size);
        return box;
    }
    Ref<Button> AddButton(Ref<Object> parent, const std::string& name) {
        const auto button = AddBox(parent, name, {200, 200})->Add<Button>();
        button->onClick.Subscribe(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    // Declared before the game and so destroyed after it: the buttons' callbacks write here
    // through the fixture.
    Notes clicks;
    TestEngine game;
    Ref<Object> canvas = Object::Create("Canvas")->Add<Canvas>()->object;
};

TEST_F(UiTest, TheCanvasCoversAPortraitPictureThatAlwaysShowsTheReferenceScreen) {
    const Ref<Object> corner = AddBox(canvas, "Corner", {10, 10});
    corner->SetAnchor({1, 1});
    // The tall window keeps the width and gains height: 12.375 * 1170 / 540 = 26.8125. The wide
    // one keeps the height of 22 but stops at a width of 16.5, three quarters of it, instead of
    // filling the window.
    for (const auto& [window, view] : {std::pair{Vec2i(540, 960), Vec2(12.375f, 22)},
                                       {Vec2i(540, 1170), Vec2(12.375f, 26.8125f)},
                                       {Vec2i(1920, 1080), Vec2(16.5f, 22)}}) {
        Screen::SetWindowSize(window);
        game.Frames();
        EXPECT_LT(glm::distance(Screen::View().Size(), view), 1e-3);
        // Anchored to the upper right, the box sits half a view from the centre, which shows that
        // the canvas follows the view.
        EXPECT_LT(glm::distance(corner->Position(), view / 2.f), 1e-3);
    }
}

TEST_F(UiTest, ThePointerReachesOnlyWhatIsInFront) {
    const auto back = AddButton(canvas, "back");
    const auto front = AddButton(canvas, "front");
    game.Click({0, 0});
    const auto group = front->object->Add<CanvasGroup>();
    // The later button lies in front and took the first click; once its group lets the pointer
    // through, the one behind gets the second.
    group->blocksPointer = false;
    game.Click({0, 0});
    AddBox(canvas, "Shade", {2000, 2000})->Add<Image>()->blocksPointer = true;
    // Lands on the shade and reaches no button, so four clicks leave three names.
    game.Click({0, 0});
    EXPECT_TRUE(Ui::IsPointerOverControl());
    // A canvas of its own, sorted to the front, lifts the button above the shade that still covers
    // the rest.
    back->object->Add<Canvas>(Sorting("Front"));
    game.Click({0, 0});
    EXPECT_THAT(clicks, ElementsAre("front", "back", "back"));
}

TEST_F(UiTest, ClicksWithinOneFrameAllCountAndOneReleasedElsewhereDoesNot) {
    AddButton(canvas, "button");
    // No frame runs between these reports, so two full clicks and a third press wait together. The
    // third is released away from the button and must not count.
    for (const Kind kind : {Kind::Press, Kind::Release, Kind::Press, Kind::Release, Kind::Press}) {
        Input::Feed({kind, Screen::WorldToWindow({0, 0})});
    }
    Input::Feed({Kind::Release, Screen::WorldToWindow({5, 0})});
    game.Frames(10);
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(UiTest, AScrollViewClipsTakesOverDragsCoastsAndStopsAtItsEnds) {
    const auto view = AddBox(canvas, "View", {400, 300})->Add<ScrollView>();
    view->object->Add<Clip>();
    view->content = AddBox(view->object, "Content", {400, 0});
    view->content->Add<VerticalLayoutGroup>(10.f)->fitToChildren = true;
    for (int row = 0; row < 20; ++row) AddButton(view->content, std::to_string(row));
    game.Frames();
    // Twenty rows of 200 and nineteen gaps of 10.
    EXPECT_EQ(view->content->Size().y, 4190);
    // Position 1 is the top, where row "0" shows.
    view->SetNormalizedPosition(1);
    game.Click({0, 1});
    // Below the view, where rows are clipped away: a hidden button must not take the click.
    game.Click({0, -3});

    // Pressed on a button but dragged: the view takes the pointer over, so the release adds no
    // click and the list still holds just "0".
    game.Pointer(Kind::Press, {0, 0});
    game.Pointer(Kind::Move, {0, 0.5f});
    game.Pointer(Kind::Release, {0, 0.5f});
    const float released = view->NormalizedPosition();
    game.Wait(3);
    EXPECT_THAT(clicks, ElementsAre("0"));
    // Dragging up lowers the position, and it must go on falling by itself after the release.
    EXPECT_LT(view->NormalizedPosition(), released - 0.02f);

    Input::Feed({Kind::Wheel, Screen::WorldToWindow({0, 0}), 30});
    game.Wait(3);
    // The wheel turns far enough to reach the top, where the view must come to rest exactly at its
    // end.
    EXPECT_FLOAT_EQ(view->NormalizedPosition(), 1);
}

TEST_F(UiTest, ARowThatShrinksToFitKeepsItsChildrenInsideAndApartAtTheirGaps) {
    const Ref<Object> row = AddBox(canvas, "Row", {700, 300});
    row->Add<HorizontalLayoutGroup>(20.f)->shrinkToFit = true;
    // Two fit at their size; five need 1080 of the 700, and shrink to share the 620 that the gaps leave.
    for (const auto& [count, scale] : {std::pair{2, 1.f}, {5, 0.62f}}) {
        // The previous round's children must be gone before the new ones are added, or they would
        // take up room in the row.
        for (const auto& child : row->ChildList()) child->Destroy();
        game.Frames();
        std::vector<Ref<Object>> children;
        for (int child = 0; child < count; ++child) children.push_back(AddBox(row, std::to_string(child), {200, 200}));
        game.Frames();
        const Rect room = row->WorldRect();
        // The gap of 20 in world units: the row is 700 wide in its own units. Gaps keep their size
        // while the children shrink.
        const float gap = 20 * room.Size().x / 700;
        for (size_t child = 0; child < children.size(); ++child) {
            const Rect rect = children[child]->WorldRect();
            EXPECT_FLOAT_EQ(children[child]->Scale().x, scale) << count;
            EXPECT_GE(rect.min.x, room.min.x - 1e-4f) << count;
            EXPECT_LE(rect.max.x, room.max.x + 1e-4f) << count;
            EXPECT_NEAR(rect.Center().y, room.Center().y, 1e-4f) << count;
            if (child > 0) EXPECT_NEAR(rect.min.x - children[child - 1]->WorldRect().max.x, gap, 1e-4f) << count;
        }
    }
}

TEST_F(UiTest, ASliderFollowsThePointerAndAToggleItsClicks) {
    // Four world units wide around the centre, so from -2 to 2; a press at -1 is a quarter of the
    // way.
    const auto slider = AddBox(canvas, "Slider", {4 * Screen::PIXELS_PER_UNIT, 50})->Add<Slider>();
    game.Pointer(Kind::Press, {-1, 0});
    EXPECT_NEAR(slider->Value(), 0.25, 1e-3);
    // Outside the slider on both axes, yet the pressed slider still follows, and its value stops
    // at 1.
    game.Pointer(Kind::Move, {5, 3});
    game.Pointer(Kind::Release, {5, 3});
    EXPECT_EQ(slider->Value(), 1);

    const auto toggle = AddBox(canvas, "Toggle", {100, 100})->Add<Toggle>();
    game.Click({0, 0});
    EXPECT_TRUE(toggle->IsOn());
}

} // namespace
