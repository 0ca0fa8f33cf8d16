/*
 * Plays duels in which the player collects reds and the opponent greens, and checks the counting,
 * the passing of the turn and both ways to end. PlayARound scripts a whole round: the player's
 * match, the opponent's answer and the candies that fall in for both. The tests set targets
 * through `goal`, which has to happen before Play, and then read the labels, the sounds and the
 * board's state.
 */
#include "modes/ModeFixture.h"
#include "modes/duel/MicroCua.h"
#include "modes/duel/PvPBoss.h"
#include "modes/duel/PvpAvatars.h"
#include "modes/duel/PvpTargetBoard.h"
#include "platform/draw/Text.h"
#include "scenes/GameScene.h"

namespace {

using testing::ElementsAre;

class Duel : public ModeTest {
protected:
    Duel() {
        goal.playerColor = CandyColor::Red;
        goal.bossColor = CandyColor::Green;
    }

    /// Makes the player's match, and sees to it that the opponent's own sets off no cascade.
    void PlayARound() {
        // The player's three reds are replaced by green, green, red, which leaves G G R G B for
        // the opponent. Its three greens are replaced by the three colours added here, and the row
        // is R R G R B again. They have to be added before Settle, which plays both turns.
        StartTopRowMatch();
        std::vector<CandyColor>& refill = game.Board()->tutorialMatchCandyColors;
        refill.insert(refill.end(), {CandyColor::Red, CandyColor::Red, CandyColor::Green});
        game.Settle();
    }

    // Refers to the goal that `level` holds, so changes made here reach the next Play. Once
    // another SetGoal has replaced that goal, this reference must not be used.
    BossPvPGoal& goal = SetGoal<BossPvPGoal>(level);
};

TEST_F(Duel, EachSideCollectsItsColourAndOnlyThePlayerSpendsMoves) {
    // Differs from the player's target, which is 10 unless set, so the labels can't be mistaken
    // for each other: 10 - 3 = 7 and 8 - 3 = 5.
    goal.bossTarget = 8;
    game.Play(level);
    PlayARound();
    EXPECT_EQ(PvpTargetBoard::Instance->playerTargetText->text, "7");
    EXPECT_EQ(PvpTargetBoard::Instance->bossTargetText->text, "5");
    // One move is gone from 20, although two matches were made.
    EXPECT_EQ(game.Board()->currentLimit, 19);
    EXPECT_TRUE(game.Board()->isPlayerTurn);
}

TEST_F(Duel, ThePointerCreatureWaitsOnScreenOnlyInADuel) {
    game.Play(level);
    EXPECT_TRUE(MicroCua::Instance->object->IsActive());

    SetGoal<CollectCandyGoal>(level);
    game.Play(level);
    EXPECT_FALSE(MicroCua::Instance->object->IsActive());
}

TEST_F(Duel, EveryCandyPastThePlayersTargetCheersAgain) {
    goal.playerTarget = 1;
    game.Play(level);
    StartTopRowMatch();
    game.Settle();
    const std::vector<std::string> sounds = game.TakeSounds();
    // One cheer for each red of the match: the one that wins and the two after it.
    EXPECT_EQ(std::ranges::count(sounds, "PvpBossLose"), 3);
    EXPECT_TRUE(game.IsShowing("WinPopup"));
}

TEST_F(Duel, TheOtherSidesColourCountsForNobody) {
    // Now the player matches the opponent's reds, and the opponent the player's greens.
    std::swap(goal.playerColor, goal.bossColor);
    game.Play(level);
    PlayARound();
    // Shows that the opponent did move, so the zero below is not for want of a turn.
    EXPECT_TRUE(Heard("PvpBoosLaugh"));
    EXPECT_EQ(game.Board()->pvpPlayerCollectCandy + game.Board()->pvpBossBossCollectCandy, 0);
}

TEST_F(Duel, NoTurnFollowsThePlayersWin) {
    goal.playerTarget = 3;
    game.Play(level);
    PlayARound();
    EXPECT_TRUE(game.IsShowing("WinPopup"));
    EXPECT_FALSE(Heard("PvpBoosLaugh"));
}

TEST_F(Duel, TheOpponentsWinEndsItForGood) {
    goal.bossTarget = 2;
    game.Play(level);
    PlayARound();
    // Long enough for a second popup or another turn to turn up, if the end were not final.
    game.Wait(10);
    EXPECT_THAT(game.Popups(), ElementsAre("LosePopup"));

    game.Choose("Retry");
    EXPECT_EQ(PvpTargetBoard::Instance->bossTargetText->text, "2");
    EXPECT_TRUE(PvpTargetBoard::Instance->bossTargetText->object->IsActive());
}

TEST_F(Duel, TheOpponentsWinHandsTheTurnBackAndThenOpensTheLosePopup) {
    goal.bossTarget = 2;
    game.Play(level);
    PlayARound();
    game.Wait(1);

    const std::vector<std::string> sounds = game.TakeSounds();
    const auto gloat = std::ranges::find(sounds, "PvpBossWin");
    ASSERT_NE(gloat, sounds.end());
    // Searched from the gloat onwards, because the switch that began the opponent's turn comes
    // before it.
    EXPECT_NE(std::find(gloat, sounds.end(), "PvpTurnSwitch"), sounds.end());
    EXPECT_EQ(std::ranges::count(sounds, "Lose"), 0);

    const Ref<GameBoard> board = game.Board();
    EXPECT_TRUE(board->isPlayerTurn);
    // The avatar of the side whose turn it is stands larger.
    EXPECT_GT(board->pvpPlayer->object->Scale().x, board->pvpBoss->object->Scale().x);
    EXPECT_THAT(game.Popups(), ElementsAre("LosePopup"));
    // The turn is the player's again, yet the lock keeps a finished game from being played.
    EXPECT_TRUE(board->inputLocked);
    EXPECT_TRUE(board->gameScene->gameFinished);
}

TEST_F(Duel, TheOpponentMovesFirstOnceMovesHaveBeenBought) {
    // The player's match spends the only move, so the popup comes up before the opponent has
    // answered.
    level.limit = 1;
    game.Play(level);
    PlayARound();
    ASSERT_THAT(game.Popups(), ElementsAre("NoMovesOrTimePopup"));
    EXPECT_EQ(game.Board()->pvpBossBossCollectCandy, 0);

    // The round goes on where it stopped: the opponent takes its three greens first, from the
    // colours that PlayARound left over, and then the player is on.
    game.Choose("PlayOn");
    EXPECT_EQ(game.Board()->pvpBossBossCollectCandy, 3);
    EXPECT_TRUE(game.Board()->isPlayerTurn);
}

TEST_F(Duel, AnOpponentWithoutASwapHandsTheTurnBack) {
    game.Play(level);
    StartTopRowMatch();
    // Runs just until the turn passes, so that the board can be changed before the opponent looks
    // for a swap.
    for (int frame = 0; frame < 600 && game.Board()->isPlayerTurn; ++frame) game.RunFrame();
    ASSERT_FALSE(game.Board()->isPlayerTurn);
    for (const Ref<Candy> candy : game.Board()->AllOnGrid<Candy>()) {
        // Rows alternate between 0 1 0 1 0 and 2 3 2 3 2. Equal colours lie two cells apart both
        // ways, and no neighbour of the cell between them has that colour, so no single swap lines
        // up three.
        candy->color = static_cast<CandyColor>(candy->x % 2 + 2 * (candy->y % 2));
    }
    game.Settle();
    EXPECT_TRUE(game.Board()->isPlayerTurn);
    EXPECT_FALSE(Heard("PvpBoosLaugh"));
    // The player must not be handed a board without a swap, so the colours have to have changed by
    // now.
    EXPECT_TRUE(game.Board()->CanSwapInLevel());
}

TEST_F(Duel, TheOpponentValuesPiecesByKindAndColour) {
    // The first seven pieces are the ones valued below, in reading order. Green is the opponent's
    // colour, and red the player's.
    level.tiles = SketchLevel({"G R B G- R|", "B@ * G R B", "O P B Y O", "Y O P O B"}).tiles;
    game.Play(level);
    const std::vector<Ref<Object>>& pieces = game.Board()->tiles;
    std::vector<int> worth;
    for (int i = 0; i < 7; ++i)
        worth.push_back(PvPBoss::SortSwap::GetScoreTile(pieces[i], goal.bossColor, goal.playerColor));
    EXPECT_THAT(worth, ElementsAre(2, 1, 0, 2, 5, 4, 5));

    // The pairs are worth 2 and 2, 1 and 5, 0 and 4. The middle one wins whether the worths are
    // added (4, 6, 4) or the higher one counts (2, 5, 4), and it is neither the first nor the
    // last.
    const Swap best = PvPBoss().GetBetterSwap({{pieces[0], pieces[7]}, {pieces[1], pieces[6]}, {pieces[2], pieces[5]}});
    EXPECT_EQ(best.tileB, pieces[6]);
}

} // namespace
