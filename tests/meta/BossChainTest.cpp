#include "meta/MapGame.h"
#include "meta/panel/QuestUIItemHolder.h"
#include "meta/quests/QuestGroup.h"
#include "meta/quests/QuestManager.h"
#include "platform/draw/Text.h"

#include <fmt/format.h>

#include <map>

using testing::ElementsAre, testing::HasSubstr, testing::Not, testing::Pair;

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

struct AuthoredBoss {
    std::string path;
    int level;
    std::string rewardType, rewardNumber;
    /// What the refusal says after the file's name; empty for a quest that is kept.
    std::string fault;
};

// From level 50 on the reward is drawn, so the authored one is never paid and cannot make the quest wrong.
TEST(BossChain, AQuestWhoseRewardIsDrawnIsKeptWhateverItsAuthoredReward) {
    const std::vector<AuthoredBoss> bosses{
        {"Boss3", 50, "9", "200", ""},
        {"Boss3", 50, R"("Gold")", "-999999", ""},
        {"Boss4", 70, R"("Blender")", "2147483647", ""},
        {"Boss2", 30, R"("Gold")", "-5", "rewardHolder.rewardNumber: -5 is outside 0 to 1000000"},
        {"Boss2", 30, "9", "20", "rewardHolder.rewardType: 9 stands for nothing"},
    };
    for (const auto& [path, level, type, number, fault] : bosses) {
        MapGame game(60);
        game.AddResource("QuestData/Boss/" + path, fmt::format(R"({{"$type": "NewWinBossQuest", "passLevel": {},
                                     "rewardHolder": {{"rewardType": {}, "rewardNumber": {}}}}})",
                                                               level, type, number));
        testing::internal::CaptureStderr();
        game.Visit();
        const std::string notices = testing::internal::GetCapturedStderr();
        // The file given is the whole chain.
        const size_t chain = QuestManager::Instance->killBossGroup->quests.size();
        if (fault.empty()) {
            EXPECT_THAT(notices, Not(HasSubstr("QuestData/Boss"))) << path << ' ' << number;
            EXPECT_EQ(chain, 1U) << path << ' ' << number;
            EXPECT_THAT(BossRows(), ElementsAre(Pair(fmt::format("Win Boss At Level  {}", level), level < 60)));
        } else {
            EXPECT_THAT(notices, HasSubstr(fmt::format("QuestData/Boss/{}.json: {}", path, fault)));
            EXPECT_EQ(chain, 0U) << path << ' ' << number;
            EXPECT_THAT(BossRows(), testing::IsEmpty());
        }
    }
}

} // namespace boss_chain
