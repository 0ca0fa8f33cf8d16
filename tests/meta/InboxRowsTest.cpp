#include "meta/MapGame.h"
#include "meta/inbox/MessageRows.h"
#include "meta/inbox/MessengerSystem.h"
#include "platform/ui/Controls.h"
#include "scenes/map/StarSystem.h"

namespace {

TEST(InboxRows, AnOpenedBoxTakesItsRowAlongWhileThePanelIsClosed) {
    MapGame game(40);
    for (int level = 1; level <= 6; ++level) game.Set(StarSystem::LevelKey(level), 3);
    game.Visit();
    for (const char* control : {"InboxTab", "OpenGiftMessage", "GiftBox10"}) game.Use(control);
    ASSERT_EQ(MessengerSystem::Instance().Count(), 0);
    for (int reward = 0; reward < 10 && game.IsShowing("RewardPopup"); ++reward) game.Use("Collect");
    game.Use("InboxTab");
    EXPECT_THAT(game.Controls(), testing::Not(testing::Contains("OpenGiftMessage")));
    EXPECT_EQ(Object::Root().AllInChildren<GiftBoxMessageUI>(Search::All).size(), 0U);
}

} // namespace
