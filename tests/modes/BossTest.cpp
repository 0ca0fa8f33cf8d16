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

TEST_F(Bosses, ABossGoalWithoutABossIsPlayedWithoutOne) {
    SetGoal<KillBossGoal>(level);
    game.Play(level);
    MatchTopRow();
    EXPECT_FALSE(game.Board()->currentBoss);
    EXPECT_FALSE(game.Board()->healthBar->object->IsActive());
}

TEST_F(Bosses, TheAxeBossAttacksOnlyAfterAMoveThatSparedIt) {
    SetGoal<KillNewBoss1Goal>(level).color = CandyColor::Red;
    game.Play(level);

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
    SetGoal<KillNewBoss2Goal>(level).Health = 999;
    game.Play(level);

    for (int move = 0; move < 6; ++move) {
        const Ref<GameBoard> board = game.Board();
        const Vec2i bomb{3 * (move % 3), 1};
        ASSERT_TRUE(board->GetTile(bomb.x, bomb.y)->Has<ColorBomb>()) << move;
        game.Move(bomb, bomb + Vec2i(1, 0));
        ASSERT_EQ(board->currentLimit, 19 - move);
        EXPECT_EQ(Heard("ParrotSkill"), move % 3 == 2) << move;
    }
}

} // namespace
