#include "meta/MapGame.h"
#include "meta/panel/QuestAndMessengePopup.h"
#include "platform/ui/Image.h"

namespace {

/// Whether the quest tab is lit, and whether its page is the one shown.
std::pair<bool, bool> QuestTabLitAndShown() {
    const Ref<QuestAndMessengePopup> panel = QuestAndMessengePopup::instance;
    const bool lit = panel->questImage->sprite == panel->activeQuestBtnSprite &&
                     panel->messengeImage->sprite == panel->deactiveMessengeBtnSprite;
    const bool shown = panel->questTabContainer->FindChild("Page")->IsActive() &&
                       !panel->messengeTabContainer->FindChild("Page")->IsActive();
    return {lit, shown};
}

TEST(SidePanelTabs, ThePageShownIsTheTabLitEvenForATapDuringTheSlide) {
    MapGame game;
    game.Visit();
    game.Tap("QuestTab");
    // Near the end of the slide, where the tabs have all but stopped.
    game.Wait(0.2);
    ASSERT_TRUE(QuestAndMessengePopup::instance->IsSliding());
    game.Tap("InboxTab");
    game.Wait(1);
    EXPECT_EQ(QuestTabLitAndShown(), std::pair(true, true)) << "a tap during the slide is ignored";

    game.Use("InboxTab");
    EXPECT_EQ(QuestTabLitAndShown(), std::pair(false, false));
    game.Use("QuestTab");
    EXPECT_EQ(QuestTabLitAndShown(), std::pair(true, true));
}

} // namespace
