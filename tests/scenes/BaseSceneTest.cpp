/*
 * Opens, closes and clears popups on a running screen and checks what is left of them as simulated
 * time passes. Popups load and fade over several frames, so each test calls Wait or Settle between
 * an action and the check of its effect. An open popup accounts for two children of the canvas,
 * itself and the panel behind it, so a child count of zero means that nothing was left over.
 */
#include "scenes/ScreensTest.h"

#include "foundation/GameSetting.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/popups/AlertPopup.h"

class PopupStack : public ScreensTest {
protected:
    PopupStack() { game.Settle(); }

    static constexpr const char* ALERT = "Popups/AlertPopup";
    static int CanvasChildren() { return Scene()->canvas->object->ChildCount(); }
};

TEST_F(PopupStack, ClosingTwiceTakesOnePopupAndOnePanel) {
    Scene()->OpenPopup(ALERT);
    Scene()->OpenPopup(ALERT);
    game.Wait(0.3);
    ASSERT_EQ(Scene()->currentPanels.size(), 2U);
    EXPECT_EQ(Scene()->currentPanels.back()->Get<Image>()->color.a, GameSetting::AlphaBackgroundDialog);

    const Ref<Popup> top = Scene()->GetCurrentPopup();
    int closings = 0;
    top->onClose.Subscribe(top, [&closings] { ++closings; });
    top->Close();
    top->Close();
    // The two waits straddle the end of the closing: the popup still exists 0.4 s after Close and
    // is gone at 0.6 s.
    game.Wait(0.4);
    EXPECT_TRUE(top);
    game.Wait(0.2);
    EXPECT_FALSE(top);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Scene()->currentPopups.size(), 1U);
    EXPECT_EQ(CanvasChildren(), 2);
}

TEST_F(PopupStack, SpecialOpeningHandsOverAtTheFadesStartOrEnd) {
    int atStart = 0, atEnd = 0, closed = 0;
    Scene()->OpenPopupSpecial<Popup>(
        ALERT, [&](Ref<Popup>) { ++atStart; }, true, true);
    Scene()->OpenPopupSpecial<Popup>(
        ALERT, [&](Ref<Popup>) { ++atEnd; }, true, false, [&] { ++closed; });
    game.Wait(0.1);
    EXPECT_EQ(std::pair(atStart, atEnd), std::pair(1, 0));
    game.Wait(0.2);
    EXPECT_EQ(std::pair(atStart, atEnd), std::pair(1, 1));
    game.Choose("Ok");
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupStack, ClearingIsSilentAndDropsPopupsStillLoading) {
    int closings = 0;
    Scene()->OpenPopup<Popup>(ALERT, [&](Ref<Popup> popup) { popup->onClose.Subscribe(popup, [&] { ++closings; }); });
    // The first popup gets 0.1 s to arrive, while the second is opened and cleared within one
    // frame, so its load is still under way.
    game.Wait(0.1);
    Scene()->OpenPopup(ALERT);
    Scene()->ClearAllPopup();
    game.Wait(0.3);
    EXPECT_EQ(CanvasChildren(), 0);
    EXPECT_EQ(closings, 0);

    // On an empty stack closing is harmless, but asking for the current popup throws.
    Scene()->CloseCurrentPopup();
    EXPECT_THAT([] { Scene()->GetCurrentPopup(); }, testing::ThrowsMessage<std::runtime_error>("Empty popup stack!!!"));
}

TEST_F(PopupStack, AMissingTemplateLeavesTheScreenUsable) {
    Scene()->OpenPopup("Popups/Nothing");
    game.expectedErrors = 1;
    game.Settle();
    EXPECT_THAT(game.Controls(), Contains("Play"));
}

TEST_F(PopupStack, APopupThatClosesUnderAnotherTakesItsOwnPanel) {
    Scene()->OpenPopup(ALERT);
    game.Wait(0.3);
    const Ref<Popup> lower = Scene()->GetCurrentPopup();
    Scene()->OpenPopup(ALERT);
    game.Wait(0.3);
    // This closes out of stack order; the popup on top must stay usable, and closing it must empty
    // the canvas.
    lower->Close();
    game.Settle();
    game.Choose("Ok");
    EXPECT_EQ(CanvasChildren(), 0);
}
