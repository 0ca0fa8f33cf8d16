#include "playtest/Bot.h"

#include "board/engine/GameBoard.h"
#include "platform/core/Screen.h"
#include "playtest/Playthrough.h"
#include "playtest/SwapChooser.h"
#include "scenes/GameScene.h"

#include <algorithm>

namespace {

/// A level that takes more steps than this is going round in circles.
constexpr int MOST_STEPS = 1000;
constexpr int CHAOTIC_STEPS = 30;

/// The ways on that cost nothing, the best first.
constexpr std::array FREE_ANSWERS{"AdClose", "Claim", "Next", "Resume", "Close"};
/// These lead out of the level, where there is nothing left to try.
constexpr std::array WAYS_OUT{"Map", "Home", "Leave", "Quit", "Exit"};

} // namespace

Outcome Bot::PlayLevel() {
    if (!game.Board()) throw std::runtime_error("no level is being played");
    for (int step = 0; step < MOST_STEPS; ++step) {
        if (const auto outcome = Step()) return *outcome;
    }
    throw Stuck();
}

std::optional<Outcome> Bot::Step() {
    game.Settle();
    if (game.IsShowing("WinPopup")) return Outcome::Won;
    if (game.IsShowing("NoMovesOrTimePopup") || game.IsShowing("LosePopup") || !game.Board()) return Outcome::Lost;
    if (const auto controls = game.DialogControls(); !controls.empty()) {
        AnswerDialog(controls);
    } else {
        MakeSwap();
    }
    return {};
}

void Bot::AnswerDialog(const std::vector<std::string>& controls) {
    const auto* answer = std::ranges::find_first_of(FREE_ANSWERS, controls);
    game.Tap(answer == FREE_ANSWERS.end() ? controls.back() : *answer);
}

void Bot::MakeSwap() {
    const Ref<GameBoard> board = game.Board();
    if (board->gameScene->boosterMode) return game.Press(AnyCell());
    if (board->isMatchingTutorial) return game.Swap(board->matchingTutorialPosA, board->matchingTutorialPosB);
    const std::optional<Move> move = ChooseSwap(*board, whim);
    // The game is waiting for a swap on a board that has none.
    if (!move) throw Stuck();
    game.Swap(move->from, move->to);
}

Outcome Bot::PlayChaotically() {
    for (int step = 0; step < CHAOTIC_STEPS && game.Board(); ++step) {
        if (Step() == Outcome::Won) return Outcome::Won;
        for (int count = whim.Range(0, 4); count > 0; --count) {
            game.Wait(whim.Range(0.f, 1.f) * whim.Range(0.f, 2.5f));
            if (game.Board()) Meddle();
        }
    }
    game.Settle();
    return game.Board() ? PlayLevel() : Outcome::Lost;
}

void Bot::Meddle() {
    const Vec2i cell = AnyCell();
    const Vec2i neighbour = cell + (whim.Range(0, 2) == 0 ? Vec2i(1, 0) : Vec2i(0, 1));
    const Rect view = Screen::View();
    switch (whim.Range(0, 10)) {
    case 0: return game.Press(cell);
    case 1:
    case 2: return game.Swap(cell, game.Board()->IsValidPosition(neighbour.x, neighbour.y) ? neighbour : cell);
    case 3: return game.Click({whim.Range(view.min.x, view.max.x), whim.Range(view.min.y, view.max.y)});
    case 4: game.SetPaused(true); return game.SetPaused(false);
    default: return TapAnyControl();
    }
}

void Bot::TapAnyControl() {
    // Often a second or third, so that it gets through the pause panel to a replay, or from a booster to its cell.
    for (int taps = whim.Range(1, 4); taps > 0 && game.Board(); --taps) {
        std::vector<std::string> controls = game.Controls();
        std::erase_if(controls, [](const std::string& name) { return std::ranges::count(WAYS_OUT, name) > 0; });
        if (controls.empty()) return;
        game.Tap(controls[whim.Range(0, static_cast<int>(controls.size()))]);
        game.Wait(whim.Range(0.f, 0.5f));
        if (game.Board() && game.Board()->gameScene->boosterMode) game.Press(AnyCell());
    }
}

Vec2i Bot::AnyCell() {
    const Level& level = *game.Board()->level;
    return {whim.Range(0, level.width), whim.Range(0, level.height)};
}
