/*
 * Helpers that judge a tutorial by what is on screen and move it along by pointer. FollowPrompt
 * answers one prompt, and ExpectOrdinaryPlay checks that flag, lifted pictures and Skip button are
 * gone. The latter then makes a real swap, so unless the level is won it costs a move and changes
 * the board.
 */
#pragma once

#include "board/model/matching/Swap.h"
#include "board/model/pieces/Tile.h"
#include "platform/draw/Drawable.h"
#include "platform/ui/Canvas.h"
#include "support/TestGame.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

inline bool IsTutorialRunning() { return TutorialController::Instance->isTutorialing; }

/// The names of what shows bright above the dimming, the talk panel aside.
inline std::vector<std::string> LiftedObjects() {
    const auto isAbove = [](const Sorting& place) { return place.Layer() == TutorialController::SORTING_TUTORIAL; };
    // Repeated names are kept, so that a caller can count the pictures of a kind.
    std::vector<std::string> names;
    for (const auto picture : Object::Root().AllInChildren<Drawable>()) {
        if (isAbove(picture->sorting)) names.push_back(picture->object->name);
    }
    for (const auto canvas : Object::Root().AllInChildren<Canvas>()) {
        if (canvas->overrideSorting && isAbove(canvas->sorting)) names.push_back(canvas->object->name);
    }
    std::erase(names, "Talk");
    return names;
}

/// Does what the tutorial asks for, by pointer.
inline void FollowPrompt(TestGame& game) {
    if (std::ranges::count(game.Controls(), "Next") > 0) return game.Choose("Next");
    const Ref<GameBoard> board = game.Board();
    const int moves = board->currentLimit;
    // A failed ASSERT leaves only this function, so a caller that loops over prompts carries on.
    ASSERT_TRUE(board->isMatchingTutorial) << "the tutorial asks for nothing";
    game.Swap(board->matchingTutorialPosA, board->matchingTutorialPosB);
    ASSERT_EQ(board->currentLimit, moves - 1) << TutorialController::Instance->currentStep->name << " was refused";
    game.Settle();
}

/// Nothing of the tutorial is left, and the board takes a swap unless the level has been won already.
inline void ExpectOrdinaryPlay(TestGame& game) {
    game.Wait(1);
    game.Settle();
    EXPECT_FALSE(IsTutorialRunning());
    EXPECT_THAT(LiftedObjects(), testing::IsEmpty());
    EXPECT_THAT(game.Controls(), testing::Not(testing::Contains("Skip")));
    const Ref<GameBoard> board = game.Board();
    // A won board takes no more swaps, so the check ends here, after the tutorial's traces have
    // been looked for.
    if (board->isComplete) return;

    const int moves = board->currentLimit;
    // Taken from the board's own list of possible swaps, so a move that is not counted means that
    // input is still blocked.
    const Swap swap = board->DetectPossibleSwaps().at(0);
    const auto cellOf = [](Ref<Object> piece) { return Vec2i(piece->Get<Tile>()->x, piece->Get<Tile>()->y); };
    game.Swap(cellOf(swap.tileA), cellOf(swap.tileB));
    EXPECT_EQ(board->currentLimit, moves - 1);
    game.Settle();
}
