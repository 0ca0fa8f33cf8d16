/*
 * Translates between boards and the short text sketches that the board tests compare. `Draw` turns
 * a board into one line per row, a word per cell, through `PieceWord`. The lid functions add a row
 * of rocks on top and take it off again, and `Refill` queues the colours of coming candies.
 */
#include "board/engine/BoardFixture.h"

#include <fmt/format.h>

#include <map>

namespace {

// The position of a letter is the number of its `CandyColor`, so "G" gives 1; the order must stay
// that of the enum.
constexpr std::string_view COLOR_LETTERS = "BGOPRY";

std::string PieceWord(const CellView& cell) {
    // Keys with a colon are the endings of coloured pieces, the others whole names of pieces
    // without a colour.
    static const std::map<std::string, std::string> WORDS{{"", "_"},
                                                          {"Hole", "#"},
                                                          {"ColorBomb", "*"},
                                                          {"Bug", "bug"},
                                                          {"Chocolate", "choc"},
                                                          {"Cherry", "cherry"},
                                                          {"Unbreakable", "rock"},
                                                          {"Rocket", "rocket"},
                                                          {"BeeHouse", "bee"},
                                                          {":H", "-"},
                                                          {":V", "|"},
                                                          {":Wrapped", "@"},
                                                          {":Monkey", "m"},
                                                          {":Snail", "s"},
                                                          {":CounterBomb", "!"}};
    const std::string name = cell.PieceName();
    if (!cell.color) return WORDS.contains(name) ? WORDS.at(name) : name;
    const size_t kind = name.find(':');
    // "Red:V" becomes "R|" and "Red" just "R". An ending that the table lacks throws, whereas an
    // unlisted piece without a colour is drawn by its full name.
    return name.front() + (kind == std::string::npos ? "" : WORDS.at(name.substr(kind)));
}

} // namespace

Sketch Draw(const GameBoard& board) {
    const BoardView view(board);
    Sketch rows(view.height);
    for (const Vec2i at : view.AllCells()) {
        const CellView& cell = view.At(at);
        // Words are appended as the cells come, so each row has to arrive from left to right.
        rows[at.y] += (at.x > 0 ? " " : "") + PieceWord(cell);
        for (const ElementType layer : {cell.above, cell.below}) {
            if (layer != ElementType::None) rows[at.y] += "+" + NameOf(layer);
        }
    }
    return rows;
}

Level UnderLid(const Sketch& rows) {
    // The sketch is parsed once just for its width: three columns give "rock rock rock".
    Sketch covered{fmt::to_string(fmt::join(Sketch(SketchLevel(rows).width, "rock"), " "))};
    covered.insert(covered.end(), rows.begin(), rows.end());
    return SketchLevel(covered);
}

Sketch DrawUnderLid(const GameBoard& board) {
    const Sketch rows = Draw(board);
    return {rows.begin() + 1, rows.end()};
}

void Refill(GameBoard& board, std::string_view colors) {
    for (const char letter : colors) {
        board.tutorialMatchCandyColors.push_back(static_cast<CandyColor>(COLOR_LETTERS.find(letter)));
    }
}
