/*
 * Plays short scripted moves against the classic, axe and parrot bosses and checks their health,
 * the timing of their attacks and the moment they are beaten. The level and its goal are set up
 * first, since Play starts the board from them. Where a chain of matches matters, the colours of
 * the refill are dictated too, which makes the outcome exact. Sounds serve as evidence of a
 * strike, an attack or a candy reaching the boss.
 */
#include "board/model/level/LevelCheck.h"
#include "board/model/pieces/ColorBomb.h"
#include "modes/ModeFixture.h"
#include "modes/boss/BossController.h"
#include "modes/boss/HealthBar.h"
#include "modes/boss/NewBoss1.h"
#include "modes/boss/NewBoss2.h"
#include "modes/boss/NewBoss2Move.h"
#include "platform/ui/Image.h"
#include "scenes/hud/GameUi.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using Bosses = ModeTest;

TEST_F(Bosses, AClassicBossTakesEachVolleyInOneStrike) {
    SetGoal<KillBossGoal>(level).bossType = BossType::Fox;
    level.boss = {BossType::Fox, 5};
    // Marks the three pieces that the first match takes, so one volley costs the boss 3 of its 5
    // health: 2 is left, and the bar stands at 2 / 5 = 0.4.
    for (const int x : {0, 1, 3}) static_cast<CandyTile&>(*level.tiles[x]).type = CandyType::BossItem_Fox;
    game.Play(level);
    const Ref<HealthBar> bar = game.Board()->healthBar;

    MatchTopRow();
    EXPECT_THAT(game.TakeSounds(), Contains("HitBoss").Times(1));
    EXPECT_EQ(bar->healthText->text, "2");
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount, 0.4f);
    EXPECT_TRUE(game.Board()->currentBoss->IsLowHealth());

    MatchTopRow();
    EXPECT_EQ(bar->healthText->text, "2");

    MatchTopRow();
    EXPECT_EQ(bar->healthText->text, "0");
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST_F(Bosses, ABossGoalWithoutABossIsRefused) {
    // Only the goal is set; level.boss keeps its type of None, which is what the check has to
    // find.
    SetGoal<KillBossGoal>(level);
    EXPECT_THAT(LevelCheck::FindFault(level), testing::Optional(testing::HasSubstr("boss.type: None")));
}

TEST_F(Bosses, TheAxeBossAttacksOnlyAfterAMoveThatSparedIt) {
    SetGoal<KillNewBoss1Goal>(level).color = CandyColor::Red;
    game.Play(level);

    // Three reds take the boss from 50 to 47, and hitting it holds off its attack. The next match
    // brings no red, so the attack follows and the health stays at 47.
    MatchTopRow();
    EXPECT_EQ(game.Board()->newBoss1->health, 47);
    EXPECT_FALSE(Heard("NewBoss1Skill"));

    MatchTopRow();
    EXPECT_TRUE(Heard("NewBoss1Skill"));
    EXPECT_EQ(game.Board()->newBoss1->health, 47);
}

TEST_F(Bosses, TheAxeClearsItsRowAndDoesNotHurtItsThrower) {
    level = SketchLevel({"R R G R B"});
    SetGoal<KillNewBoss1Goal>(level).color = CandyColor::Blue;
    game.Play(level);

    using enum CandyColor;
    // The first three colours replace the matched reds, and the other five fill the whole row
    // after the axe has cleared it, which gives YYOYP. The cleared row held blue, the boss's own
    // colour, yet its health must stay at 50.
    game.Board()->tutorialMatchCandyColors = {Blue, Blue, Red, Yellow, Yellow, Orange, Yellow, Purple};
    game.Move({2, 0}, {3, 0});
    std::string row;
    for (int x = 0; x < level.width; ++x) row += game.PieceAt(x, 0).substr(0, 1);
    EXPECT_EQ(row, "YYOYP");
    EXPECT_EQ(game.Board()->newBoss1->health, 50);
}

TEST_F(Bosses, TheParrotTakesItsColourOffTheBoardEveryThirdMove) {
    SetGoal<KillNewBoss2Goal>(level).color = CandyColor::Red;
    game.Play(level);
    const Ref<Text> countdown = game.Board()->gameUi->newBoss2Move->moveText;

    std::vector<std::string> shown{countdown->text};
    // Notes the text only when it differs from the last one noted. It is called in the middle of
    // each move as well as after it, because the 0 of the third move has already turned back into
    // 3 once the board settles.
    const auto watch = [&] {
        if (countdown->text != shown.back()) shown.push_back(countdown->text);
    };
    for (int move = 0; move < 3; ++move) {
        StartTopRowMatch();
        game.Wait(0.5);
        watch();
        game.Settle();
        watch();
        EXPECT_EQ(Heard("ParrotSkill"), move == 2);
    }
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "0", "3"));
    EXPECT_EQ(game.Board()->newBoss2->Health, 44);
    for (const Ref<Candy> candy : game.Board()->AllOnGrid<Candy>()) EXPECT_NE(candy->color, CandyColor::Red);
}

TEST_F(Bosses, CombinationsAloneBringTheParrotsNextAttackOn) {
    // Each bomb of the top row falls into the bottom row once the one under it has gone.
    level = SketchLevel({"* B # * G # * O", "* P # * Y # * R"});
    // Enough health to outlast all six moves, so the level does not end early.
    SetGoal<KillNewBoss2Goal>(level).Health = 999;
    game.Play(level);

    for (int move = 0; move < 6; ++move) {
        const Ref<GameBoard> board = game.Board();
        // Moves 0 to 2 use the bombs in columns 0, 3 and 6; moves 3 to 5 return to the same
        // columns for the bombs that have fallen there.
        const Vec2i bomb{3 * (move % 3), 1};
        ASSERT_TRUE(board->GetTile(bomb.x, bomb.y)->Has<ColorBomb>()) << move;
        game.Move(bomb, bomb + Vec2i(1, 0));
        // Proves that the swap was counted as a move, which the countdown depends on.
        ASSERT_EQ(board->currentLimit, 19 - move);
        EXPECT_EQ(Heard("ParrotSkill"), move % 3 == 2) << move;
    }
}

/// A boss of red with three health, beaten by the first move's three reds. Their refill matches three blues, and the
/// refill of those three reds more, which are cleared after the last blow has landed.
struct RedBoss {
    std::string name;
    void (*setGoal)(Level&);
    // The two bosses keep their health in fields of different names, so each case brings its own
    // way to read it.
    int (*health)(const GameBoard&);
};

void SetAxeBoss(Level& level) {
    auto& goal = SetGoal<KillNewBoss1Goal>(level);
    goal.color = CandyColor::Red;
    goal.health = 3;
}

void SetParrot(Level& level) {
    auto& goal = SetGoal<KillNewBoss2Goal>(level);
    goal.color = CandyColor::Red;
    goal.Health = 3;
}

class BeatenBoss : public ModeTest, public testing::WithParamInterface<RedBoss> {};

TEST_P(BeatenBoss, IsBeatenWhenItsLastCandyArrivesAndTakesNoMore) {
    GetParam().setGoal(level);
    game.Play(level);
    const Ref<GameBoard> board = game.Board();
    const auto health = GetParam().health;
    using enum CandyColor;
    board->tutorialMatchCandyColors = {Blue, Blue, Blue, Red, Red, Red};
    // Drops the sounds made so far, so that the count at the end covers this move alone.
    game.TakeSounds();
    game.Swap({2, 0}, {3, 0});

    // Runs frame by frame to stop at the first one with no health left; settling at once would
    // skip the moment checked below. The limit of 600 frames ends the loop if the boss is never
    // beaten.
    for (int frame = 0; frame < 600 && health(*board) > 0; ++frame) game.RunFrame();
    ASSERT_EQ(health(*board), 0);
    // The win is decided while the chain is still falling, not once the board has come to rest.
    EXPECT_TRUE(board->isFalling) << "the move has not yet settled";
    EXPECT_TRUE(board->isComplete);

    game.Settle();
    EXPECT_TRUE(game.IsShowing("WinPopup"));
    // Six reds are cleared in all, but the second three come after the health has reached 0 and
    // must not fly to the boss.
    EXPECT_EQ(std::ranges::count(game.TakeSounds(), "MoveCollect"), 3) << "only the three that beat it reach it";
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BeatenBoss,
    testing::Values(RedBoss{"Axe", SetAxeBoss, [](const GameBoard& board) { return board.newBoss1->health; }},
                    RedBoss{"Parrot", SetParrot, [](const GameBoard& board) { return board.newBoss2->Health; }}),
    [](const auto& info) { return info.param.name; });

} // namespace
