#include "modes/ModeFixture.h"

#include <algorithm>

namespace {

class DuelCollect : public ModeTest {
protected:
    DuelCollect() {
        goal.playerColor = CandyColor::Red;
        goal.bossColor = CandyColor::Green;
    }

    /// Plays the player's reds and the opponent's three greens, and counts the collect sounds of the opponent's turn.
    int OpponentCollectSounds(int bossTarget) {
        goal.bossTarget = bossTarget;
        game.Play(level);
        StartTopRowMatch();
        std::vector<CandyColor>& refill = game.Board()->tutorialMatchCandyColors;
        refill.insert(refill.end(), {CandyColor::Red, CandyColor::Red, CandyColor::Green});
        game.Settle();
        game.Wait(1);

        const std::vector<std::string> sounds = game.TakeSounds();
        const auto opponentsTurn = std::ranges::find(sounds, "PvpBoosLaugh");
        EXPECT_NE(opponentsTurn, sounds.end());
        EXPECT_EQ(std::count(sounds.begin(), opponentsTurn, "MoveCollect"), 3) << "the player's three reds";
        return static_cast<int>(std::count(opponentsTurn, sounds.end(), "MoveCollect"));
    }

    BossPvPGoal& goal = SetGoal<BossPvPGoal>(level);
};

TEST_F(DuelCollect, TheOpponentsCandiesFallSilentOnceItHasWon) {
    // Greens that arrive after the winning one count and sound for nothing.
    for (const auto& [bossTarget, heard] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 3}}) {
        EXPECT_EQ(OpponentCollectSounds(bossTarget), heard) << "a target of " << bossTarget;
        EXPECT_EQ(game.Board()->pvpBossBossCollectCandy, heard);
    }
}

} // namespace
