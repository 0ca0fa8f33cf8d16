/*
 * Drives three pieces of screen furniture through simulated frames: a button that answers late, a
 * canvas that adapts to the window, and a container that is switched off outside the screen. The
 * button tests share a fixture that counts clicks, while the other two build their own screen.
 * Results are read after a wait, since none of these controls is expected to react within the call
 * itself.
 */
#include "content/parts/Parts.h"
#include "platform/animation/Animator.h"
#include "scenes/controls/CanvasUtilities.h"
#include "scenes/map/Culling.h"
#include "support/TestEngine.h"

class AnimatedButtonTest : public testing::Test {
protected:
    AnimatedButtonTest() {
        button = AddButton(AddCanvas(Object::Create("Screen"), "Canvas", {})->object, "Go", "Go", Hue::Green, {});
        button->onClick.Subscribe(button, [this] { ++clicks; });
        engine.Frames();
    }

    void TapAndWait(float seconds) {
        engine.Click({0, 0});
        engine.Wait(seconds);
    }

    TestEngine engine;
    Ref<AnimatedButton> button;
    int clicks = 0;
};

// The click comes between 0.05 s and 0.3 s after its tap. A tap at 0.3 s is swallowed, so the
// count is still 1 at 0.6 s, when the next tap counts again.
TEST_F(AnimatedButtonTest, ClicksLateAndThenRests) {
    TapAndWait(0.05f);
    EXPECT_EQ(clicks, 0);
    engine.Wait(0.25f);
    EXPECT_EQ(clicks, 1);
    TapAndWait(0.3f);
    EXPECT_EQ(clicks, 1);
    TapAndWait(0.6f);
    EXPECT_EQ(clicks, 2);
    button->interactable = false;
    TapAndWait(0.6f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtonTest, PlaysItsPressOnlyWhenTapped) {
    const Ref<Animator> animator = button->Get<Animator>();
    const std::string before = animator->CurrentState();
    engine.Pointer(Input::Report::Kind::Press, {0, 0});
    EXPECT_EQ(animator->CurrentState(), before);
    engine.Pointer(Input::Report::Kind::Release, {0, 0});
    EXPECT_EQ(animator->CurrentState(), "Pressed");
}

// The second tap follows 0.2 s after the first, too soon to count on a button left alone. It
// counts because hiding and showing the button ends its rest.
TEST_F(AnimatedButtonTest, TakesTapsWhenShownAgain) {
    TapAndWait(0.2f);
    button->object->SetActive(false);
    button->object->SetActive(true);
    TapAndWait(0.2f);
    EXPECT_EQ(clicks, 2);
}

TEST(CanvasScale, FollowsTheShapeOfTheWindow) {
    TestEngine engine;
    const Ref<Canvas> canvas = AddCanvas(Object::Create("Screen"), "Canvas", {});
    canvas->match = 0.25f;
    canvas->object->Add<CanvasScaleUI>();
    // Width over height is 0.5625, 0.46, 0.75 and 0.625. The last shape gets back the 0.25 set
    // above, although the shape before it had set 1.
    const std::vector<std::pair<Vec2i, float>> shapes{
        {{540, 960}, 0.5f}, {{540, 1170}, 0}, {{600, 800}, 1}, {{500, 800}, 0.25f}};
    for (const auto& [size, match] : shapes) {
        Screen::SetWindowSize(size);
        engine.Frames();
        EXPECT_EQ(canvas->match, match) << size.x << "x" << size.y;
    }
    // 0.625 is exact in binary, so this is a true tie, and it goes to the even digit.
    EXPECT_FLOAT_EQ(CanvasScaleUI::Round(0.625f, 2), 0.62f);
}

TEST(ContainerCulling, SwitchesOffWhatLeavesTheScreenAndOnAgain) {
    TestEngine engine;
    const Ref<Object> screen = AddCanvas(Object::Create("Screen"), "Canvas", {})->object;
    const Ref<Object> container = AddGroup(screen, "Container", {.size = {100, 100}});
    // The holder sits on the screen, which stays active, so it can switch the container on again.
    screen->Add<UIOptimizeHolder>()->container = container;
    for (const float y : {2000.f, 0.f}) {
        container->SetAnchoredPosition({0, y});
        engine.Wait(0.15f);
        EXPECT_EQ(container->IsActive(), y == 0);
    }
}
