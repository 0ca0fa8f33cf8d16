#pragma once

#include "board/model/pieces/Candy.h"
#include "support/TestGame.h"

#include <algorithm>

/// Puts a goal in the place of the level's own, and returns it to be filled in.
template <class T> T& SetGoal(Level& level) {
    const auto goal = std::make_shared<T>();
    level.goals = {goal};
    return *goal;
}

/// Plays the modes on a board whose top row yields three reds, then three greens, and so on, without a cascade.
class ModeTest : public testing::Test {
protected:
    explicit ModeTest(const std::string& secondRow = "B Y O P Y")
        : level(SketchLevel({"R R G R B", secondRow, "O P B Y O", "Y O P O B"})) {
        level.availableColors = {CandyColor::Blue, CandyColor::Orange, CandyColor::Purple};
    }

    void StartTopRowMatch() {
        const auto colorAt = [this](int x) { return game.Board()->GetTile(x, 0)->Get<Candy>()->color; };
        game.Board()->tutorialMatchCandyColors = {colorAt(2), colorAt(2), colorAt(0)};
        game.TakeSounds();
        game.Swap({2, 0}, {3, 0});
    }
    void MatchTopRow(int times = 1) {
        for (int i = 0; i < times; ++i) {
            StartTopRowMatch();
            game.Settle();
        }
    }
    /// Since the last move began, or this was last asked.
    bool Heard(const std::string& sound) { return std::ranges::count(game.TakeSounds(), sound) > 0; }

    TestGame game;
    Level level;
};
