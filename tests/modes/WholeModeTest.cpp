// Each mode on a full board, played by the bot.

#include "board/model/elements/ClearWithPhysic.h"
#include "modes/ModeFixture.h"
#include "modes/duel/MicroCua.h"
#include "modes/duel/PvpAvatars.h"
#include "scenes/GameScene.h"

namespace {

// One row of the test table at the end. Each test of the suite runs once for every mode.
struct Mode {
    const char* name;
    /// Makes the level one of this mode; the higher `effort`, from 1 to 6, the longer it takes to win.
    void (*setUp)(Level& level, int effort);
    /// Heard when the mode starts to act by itself.
    const char* actionSound;
};

// GoogleTest finds this by its name and parameter type. PrintToStringParamName uses it to name the
// tests, so a mode's name has to be unique and made of letters, digits or underscores.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

// Health grows with the square of the effort, from 6 at effort 1 to 216 at effort 6. The boss's
// own colour, which is numbered after the playable ones, is added to those that may fall.
template <BossType Type> void ClassicBoss(Level& level, int effort) {
    SetGoal<KillBossGoal>(level).bossType = Type;
    level.boss = {Type, 6 * effort * effort};
    level.availableColors.push_back(static_cast<CandyColor>(PLAYABLE_COLOR_COUNT - 1 + static_cast<int>(Type)));
}

void AxeBoss(Level& level, int effort) { SetGoal<KillNewBoss1Goal>(level).health = 10 * effort * effort; }

void Parrot(Level& level, int effort) { SetGoal<KillNewBoss2Goal>(level).Health = 15 * effort * effort; }

void Duel(Level& level, int effort) {
    auto& goal = SetGoal<BossPvPGoal>(level);
    goal.bossColor = CandyColor::Red;
    goal.playerTarget = 10 * effort * effort;
    // Far more than the opponent can collect in these games, so a duel is lost only by running out
    // of moves.
    goal.bossTarget = 500;
}

void Frog(Level& level, int effort) {
    SetGoal<HoangTuEchGoal>(level);
    // The path winds through `effort` rows of four cells. Odd rows run backwards so that each cell
    // touches the next: (3, 0) is followed by (3, 1). Effort 6 gives 24 cells, hence 23 hops.
    for (int y = 0; y < effort; ++y) {
        for (int x = 0; x < 4; ++x) level.frogData.push_back({y % 2 == 0 ? x : 3 - x, y});
    }
}

void Snails(Level& level, int effort) {
    SetGoal<CollectSnailGoal>(level);
    // Both snails start in row `effort` and so have that many rows to climb. Row 6 is the lowest
    // used, one above the bottom of the board.
    for (const int x : {2, 5}) level.tiles[x + effort * level.width] = std::make_shared<SnailTile>();
}

class WholeMode : public testing::TestWithParam<Mode> {
protected:
    void Play(int effort, int moves) {
        Level level = SketchLevel(std::vector<std::string>(8, "? ? ? ? ? ? ? ?"));
        // Comes before setUp, because a classic boss appends a colour of its own, which this would
        // otherwise cut off.
        level.availableColors.resize(5);
        level.useRandomColor = true;
        level.limit = moves;
        GetParam().setUp(level, effort);
        game.Play(level);
    }

    /// Makes moves until the mode's action begins.
    bool PlayUntilAction() {
        // Returns in the middle of the action, without settling, because the restart test has to
        // interrupt it there. False means that the moves ran out first.
        const Ref<GameBoard> board = game.Board();
        while (board->currentLimit > 0) {
            // The first swap on offer will do. at() throws if there is none, which fails the test
            // instead of reading past the end.
            const Swap swap = board->DetectPossibleSwaps().at(0);
            game.Swap(board->GetPosition(board->GetIndexTile(swap.tileA)),
                      board->GetPosition(board->GetIndexTile(swap.tileB)));
            for (int frame = 0; frame < 600; ++frame) {
                game.RunFrame();
                // Sounds are taken every frame, so what is found here was played in this very
                // frame.
                if (std::ranges::count(game.TakeSounds(), GetParam().actionSound) > 0) return true;
            }
            game.Settle();
        }
        return false;
    }

    TestGame game;
};

TEST_P(WholeMode, IsWon) {
    Play(1, 60);
    EXPECT_EQ(game.LetBotPlay(), Outcome::Won);
    EXPECT_TRUE(game.Board()->gameState.IsModeWon());
}

TEST_P(WholeMode, IsContinuedWithBoughtMovesThenLostAndTriedAgain) {
    // Two moves are far too few for effort 6, so the outcome does not hang on the random colours.
    Play(6, 2);
    ASSERT_EQ(game.LetBotPlay(), Outcome::Lost);
    game.Choose("PlayOn");
    // None were left, so these are the five that were bought.
    EXPECT_EQ(game.Board()->currentLimit, 5);
    ASSERT_EQ(game.LetBotPlay(), Outcome::Lost);
    EXPECT_EQ(game.Board()->currentLimit, 0);

    game.Choose("Close");
    ASSERT_TRUE(game.IsShowing("LosePopup"));
    game.Choose("Retry");
    // A retry starts from the level's own limit, and the bought moves are gone.
    EXPECT_EQ(game.Board()->currentLimit, 2);
    EXPECT_EQ(game.LetBotPlay(), Outcome::Lost);
}

TEST_P(WholeMode, StartsCleanWhenRestartedInTheMiddleOfItsAction) {
    Play(6, 40);
    // Counted before the first restart, so that characters left over or made twice show up as a
    // different number.
    const size_t characters = Object::FindAll<PvpAvatar>().size() + game.Board()->bossHolder->Children().size();
    // Moments from the first frame of the action to well into it, since a restart has to cancel
    // whatever is pending at each of them.
    for (const double delay : {0.0, 0.15, 0.4, 0.9, 1.75}) {
        ASSERT_TRUE(PlayUntilAction()) << delay;
        game.Wait(delay);
        GameScene::Instance->RestartGame();
        // The new board as dealt. Anything of the old action that outlived the restart would move
        // or remove pieces during the five seconds that follow.
        const std::vector<Ref<Object>> dealt = game.Board()->tiles;
        game.Wait(5);
        game.Settle();

        EXPECT_EQ(game.Board()->tiles, dealt) << delay;
        EXPECT_EQ(game.Board()->gameState.score, 0);
        EXPECT_TRUE(game.Board()->isPlayerTurn);
        EXPECT_EQ(Object::FindAll<PvpAvatar>().size() + game.Board()->bossHolder->Children().size(), characters);
        EXPECT_TRUE(Object::FindAll<Axe>().empty() && Object::FindAll<MicroCua>().empty() && !Object::Find("ParrotFx"));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeMode,
                         testing::Values(Mode{"Crocodile", ClassicBoss<BossType::Crocodile>, "MoveCollect"},
                                         Mode{"Fox", ClassicBoss<BossType::Fox>, "HitBoss"},
                                         Mode{"Bear", ClassicBoss<BossType::Bear>, "MoveCollect"},
                                         Mode{"Beaver", ClassicBoss<BossType::Beaver>, "HitBoss"},
                                         Mode{"AxeBoss", AxeBoss, "NewBoss1Skill"},
                                         Mode{"Parrot", Parrot, "ParrotSkill"}, Mode{"Duel", Duel, "PvpTurnSwitch"},
                                         Mode{"Frog", Frog, "FrogJump"}, Mode{"Snails", Snails, "SnailDown"}),
                         testing::PrintToStringParamName());

} // namespace
