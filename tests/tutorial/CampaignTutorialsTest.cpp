/*
 * Plays the tutorials of the shipped campaign in the whole game. One test collects the levels that
 * teach and the kinds of step they use, one checks when the duel's opponent is heard, and the
 * parameterized ones follow or skip each tutorial. The list of levels is both an expected result
 * and the source of the parameters, so a new tutorial has to be added to it.
 */
#include "tutorial/TutorialTest.h"

#include "foundation/FileUtils.h"
#include "foundation/sound/SoundName.h"
#include "tutorial/steps/StepFiles.h"

#include <set>
#include <typeindex>

namespace {

const std::vector TEACHING_LEVELS{1,  2,  3,  4,  5,  6,  9,  10, 13, 16, 20, 21, 24,
                                  27, 33, 37, 40, 43, 47, 53, 60, 63, 73, 83, 142};
constexpr int LAST_LEVEL = 200;
constexpr int MOST_PROMPTS = 12;

TEST(CampaignTutorials, UseEveryKindOfStep) {
    TestGame game;
    game.Start();
    std::vector<int> levels;
    std::set<std::type_index> kinds;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        if (!TutorialController::HasTutorial(level)) continue;
        levels.push_back(level);
        for (const auto& step : StepFiles::Load(level, *FileUtils::LoadLevelFile(level))) {
            // Through a reference `typeid` gives the step's own class, while the type of the
            // pointer would be the same for every step.
            const ITutorialStep& record = *step;
            kinds.emplace(typeid(record));
        }
    }
    EXPECT_EQ(levels, TEACHING_LEVELS);
    EXPECT_EQ(kinds.size(), 15);
}

TEST(CampaignTutorials, HoldTheDuelOpponentUntilItsTurnIsExplained) {
    for (const int framesPerSecond : {10, 30, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        TestGame game(1, {.framesPerSecond = framesPerSecond});
        game.EnterLevel(20);
        FollowPrompt(game);
        // Drops the sounds so far, so that the next check covers only the second prompt and the
        // wait.
        game.TakeSounds();
        FollowPrompt(game);
        ASSERT_TRUE(TutorialController::Instance->IsRunningStep<PvpThreeStep>());
        game.Wait(5);
        EXPECT_THAT(game.TakeSounds(), testing::Not(testing::Contains(SoundName::PvpBoosLaugh)));
        FollowPrompt(game);
        EXPECT_THAT(game.TakeSounds(), testing::Contains(SoundName::PvpBoosLaugh));
    }
}

class CampaignTutorial : public testing::TestWithParam<int> {};

TEST_P(CampaignTutorial, PlaysToItsEnd) {
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        TestGame game(seed);
        game.EnterLevel(GetParam());
        ASSERT_TRUE(IsTutorialRunning());
        for (int prompt = 0; prompt < MOST_PROMPTS && IsTutorialRunning(); ++prompt) {
            ASSERT_NO_FATAL_FAILURE(FollowPrompt(game));
        }
        ExpectOrdinaryPlay(game);
    }
}

TEST_P(CampaignTutorial, CanBeSkippedAtEveryPrompt) {
    TestGame game;
    // Skips at the first prompt, then enters again and skips after following one, two and so on. A
    // tutorial of three prompts is skipped three times and ends the test at `followed` = 3; one of
    // twelve would reach the failure below.
    for (int followed = 0; followed < MOST_PROMPTS; ++followed) {
        SCOPED_TRACE(followed);
        game.EnterLevel(GetParam());
        for (int prompt = 0; prompt < followed && IsTutorialRunning(); ++prompt) FollowPrompt(game);
        if (!IsTutorialRunning()) return;
        game.Choose("Skip");
        ExpectOrdinaryPlay(game);
    }
    FAIL() << "the tutorial does not end";
}

// Tests are named by level, as in Level/CampaignTutorial.PlaysToItsEnd/20, so one level can be run
// alone.
INSTANTIATE_TEST_SUITE_P(Level, CampaignTutorial, testing::ValuesIn(TEACHING_LEVELS),
                         testing::PrintToStringParamName());

} // namespace
