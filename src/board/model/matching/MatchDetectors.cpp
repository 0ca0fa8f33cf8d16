/*
 * Finds the matches of a board by measuring arms, the runs of one colour that leave a cell in a
 * direction. Lines are read along each row and column, and crossings are looked for at every cell.
 * `DetectAllMatches` takes the crossings first and then keeps only the lines that touch none of
 * them, so a bent shape is not reported again as its row or column.
 */
#include "board/model/matching/MatchDetectors.h"

#include "board/engine/GameBoard.h"
#include "board/model/pieces/Candy.h"

#include <algorithm>
#include <array>

namespace Cordale::Game::Common {
namespace {

constexpr Vec2i LEFT{-1, 0}, RIGHT{1, 0}, UP{0, -1}, DOWN{0, 1};
/// The pieces that a line needs besides the one it is measured from.
constexpr int LINE_PARTNERS = 2;

/// How many candies of the cell's colour follow it in a direction; none for a cell that cannot match.
int ArmLength(const GameBoard& board, Vec2i cell, Vec2i step) {
    const Ref<Object> piece = board.GetTile(cell.x, cell.y);
    const Ref<Candy> candy = piece ? piece->Get<Candy>() : nullptr;
    if (!candy || board.isContainIce(cell.x, cell.y)) return 0;
    int length = 0;
    for (Vec2i next = cell + step; board.SameColor(candy->color, next.x, next.y); next += step) ++length;
    return length;
}

/// Adds the arm's pieces, the nearest first.
void AddArm(Match& match, const GameBoard& board, Vec2i cell, Vec2i step) {
    // The length is measured once, before `cell` starts to move.
    for (int left = ArmLength(board, cell, step); left > 0; --left) {
        cell += step;
        match.AddTile(board.GetTile(cell.x, cell.y));
    }
}

void ScanLine(const GameBoard& board, Vec2i cell, Vec2i step, MatchType type, std::vector<Match>& matches) {
    while (board.IsValidPosition(cell.x, cell.y)) {
        const int partners = ArmLength(board, cell, step);
        if (partners >= LINE_PARTNERS) {
            matches.push_back({type, {board.GetTile(cell.x, cell.y)}});
            AddArm(matches.back(), board, cell, step);
        }
        // Jumps past the whole run, matched or not: a run of three from x = 0 has 2 partners and
        // goes on at 3, so no line is reported again from its own middle. With no partners it
        // still moves by one, which lets the loop end.
        cell += step * (partners + 1);
    }
}

Match MatchAround(const GameBoard& board, Vec2i center, MatchType type) {
    Match match{type};
    for (const Vec2i step : {LEFT, RIGHT, UP, DOWN}) AddArm(match, board, center, step);
    match.AddTile(board.GetTile(center.x, center.y));
    return match;
}

/// Whether a stem leaves the cell in this direction, and a bar crosses it there.
bool IsJointOfT(const GameBoard& board, Vec2i joint, Vec2i stem) {
    // Swapping the components turns the stem a quarter: {1, 0} gives {0, 1}, the bar's direction.
    const Vec2i across{stem.y, stem.x};
    return ArmLength(board, joint, stem) >= LINE_PARTNERS && ArmLength(board, joint, across) > 0 &&
           ArmLength(board, joint, -across) > 0;
}

} // namespace

std::vector<Match> HorizontalMatchDetector::DetectMatches(const GameBoard& board) const {
    std::vector<Match> matches;
    for (int y = 0; y < board.level->height; ++y) ScanLine(board, {0, y}, RIGHT, MatchType::Horizontal, matches);
    return matches;
}

std::vector<Match> VerticalMatchDetector::DetectMatches(const GameBoard& board) const {
    std::vector<Match> matches;
    for (int x = 0; x < board.level->width; ++x) ScanLine(board, {x, 0}, DOWN, MatchType::Vertical, matches);
    return matches;
}

std::vector<Match> XshapedMatchDetector::DetectMatches(const GameBoard& board) const {
    std::vector<Match> matches;
    for (int index = 0; index < std::ssize(board.tiles); ++index) {
        const Vec2i cell = board.GetPosition(index);
        // Both arms of the row count together, so a corner (2 + 0) passes as well as a middle (1 +
        // 1); with the cell itself that makes three.
        if (ArmLength(board, cell, LEFT) + ArmLength(board, cell, RIGHT) < LINE_PARTNERS) continue;
        if (ArmLength(board, cell, UP) + ArmLength(board, cell, DOWN) < LINE_PARTNERS) continue;
        Match crossing = MatchAround(board, cell, MatchType::XShaped);
        crossing.centerTile = board.tiles[index];
        // A crossing that overlaps an earlier one is dropped whole; its free pieces can still
        // return as a plain line.
        if (!crossing.SharesTileWith(matches)) matches.push_back(std::move(crossing));
    }
    return matches;
}

std::vector<Match> TshapedMatchDetector::DetectMatches(const GameBoard& board) const {
    std::vector<Match> matches;
    for (int y = 0; y < board.level->height; ++y) {
        for (int x = 0; x < board.level->width - LINE_PARTNERS; ++x) {
            for (const Vec2i stem : {RIGHT, LEFT, UP, DOWN}) {
                // For a left stem, x is the stem's far end: with x = 3 the joint is at 5 and the
                // stem covers 4 and 3.
                const Vec2i joint{stem == LEFT ? x + LINE_PARTNERS : x, y};
                if (IsJointOfT(board, joint, stem)) matches.push_back(MatchAround(board, joint, MatchType::Horizontal));
            }
        }
    }
    return matches;
}

std::vector<Match> DetectAllMatches(const GameBoard& board) {
    const std::vector<Match> crossings = XshapedMatchDetector().DetectMatches(board);
    std::vector<Match> matches = crossings;
    for (const auto& lines :
         {HorizontalMatchDetector().DetectMatches(board), VerticalMatchDetector().DetectMatches(board)}) {
        for (const Match& line : lines) {
            // Compared with the crossings only, not with the lines already added.
            if (!line.SharesTileWith(crossings)) matches.push_back(line);
        }
    }
    return matches;
}

} // namespace Cordale::Game::Common
