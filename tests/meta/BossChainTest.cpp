#include "meta/MapGame.h"
#include "meta/panel/QuestUIItemHolder.h"
#include "platform/draw/Text.h"

#include <map>

using testing::ElementsAre, testing::Pair;

// Named, so that its helpers meet no others when the folder is built as one unit.
namespace boss_chain {

/// The boss rows of the quest panel, each with whether it can be claimed.
std::map<std::string, bool> BossRows() {
    std::map<std::string, bool> rows;
    for (const auto row : Object::Root().AllInChildren<QuestUIItemHolder>(Search::All)) {
        if (row->description->text.starts_with("Win Boss")) rows[row->description->text] = row->claimButton->IsActive();
    }
    return rows;
}

// The chain runs one quest at a time, and a quest is found done only when the panel opens: a player who comes to the
// map first at level 40 can claim the tenth level's boss, and sees the thirtieth's running until the next opening.
TEST(BossChain, CatchesUpOneQuestAtEachOpeningOfThePanelInTheOrderOfItsLevels) {
    MapGame game(40);
    game.Visit();
    EXPECT_THAT(BossRows(), ElementsAre(Pair("Win Boss At Level  10", true), Pair("Win Boss At Level  30", false)));
    game.Visit("HomeScene");
    game.Visit();
    EXPECT_THAT(BossRows(), ElementsAre(Pair("Win Boss At Level  10", true), Pair("Win Boss At Level  30", true),
                                        Pair("Win Boss At Level  50", false)));
}

} // namespace boss_chain
