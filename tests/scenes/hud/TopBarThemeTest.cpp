/*
 * Plays one level for each list of goals and checks which picture the top bar wears.
 */
#include "platform/ui/Image.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/TopHubUIController.h"
#include "support/TestGame.h"

namespace {

template <class T> std::shared_ptr<Goal> GoalOf() { return std::make_shared<T>(); }

TEST(TopBarTheme, TheFirstKindOfGoalInOrderDressesTheBarAndTheMovesCounterKeepsItsFrame) {
    // Each case pairs a level's goals with the bar they should bring. In the two mixed lists the
    // goal that decides stands first, and the other one would bring a different bar.
    const std::vector<std::pair<std::vector<std::shared_ptr<Goal>>, std::string>> cases{
        {{GoalOf<BossPvPGoal>(), GoalOf<CollectCandyGoal>()}, "hud/DuelBar"},
        {{GoalOf<KillBossGoal>(), GoalOf<CollectAllTeddiesGoal>()}, "hud/BossBar"},
        {{GoalOf<CollectAllTeddiesGoal>()}, "hud/TeddyBar"},
        {{GoalOf<CollectCandyGoal>()}, "hud/CollectBar"}};
    TestGame game;
    for (const auto& [goals, bar] : cases) {
        Level level = SketchLevel({"R R G R", "O P Y O", "Y G O P", "B B Y B"});
        level.goals = goals;
        game.Play(level);
        const Ref<TopHubUIController> frame = Object::FindAll<TopHubUIController>().at(0);
        EXPECT_EQ(frame->topHubImage->sprite, Sprite(bar));
        const Ref<Image> moves = game.Board()->gameUi->object->FindChild("TopBar/Moves")->Get<Image>();
        // The moves counter has the same frame in all four cases, even where the bar around it is
        // another.
        EXPECT_EQ(moves->sprite, Sprite("hud/CollectMoves")) << bar;
    }
}

} // namespace
