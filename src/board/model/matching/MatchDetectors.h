#pragma once

#include "board/model/matching/Match.h"

#include <vector>

namespace Cordale::Game::Common {

/// Scans the whole grid for one kind of match. Detectors keep no state and change nothing.
class MatchDetector {
public:
    virtual ~MatchDetector() = default;
    virtual std::vector<Match> DetectMatches(const GameBoard& board) const = 0;
};

class HorizontalMatchDetector : public MatchDetector {
public:
    std::vector<Match> DetectMatches(const GameBoard& board) const override;
};

class VerticalMatchDetector : public MatchDetector {
public:
    std::vector<Match> DetectMatches(const GameBoard& board) const override;
};

/// Finds L, T and plus shapes. Of two crossings that share a piece, the first in reading order wins.
class XshapedMatchDetector : public MatchDetector {
public:
    std::vector<Match> DetectMatches(const GameBoard& board) const override;
};

/// Finds T shapes alone, overlapping or not. Play uses the crossing detector instead.
class TshapedMatchDetector : public MatchDetector {
public:
    std::vector<Match> DetectMatches(const GameBoard& board) const override;
};

/// Leaves its shapes to the crossing detector, and so finds none.
class LshapedMatchDetector : public MatchDetector {
public:
    std::vector<Match> DetectMatches(const GameBoard& /*board*/) const override { return {}; }
};

/// The matches of one pass: the crossings, then the rows and the columns that no crossing has absorbed.
std::vector<Match> DetectAllMatches(const GameBoard& board);

} // namespace Cordale::Game::Common
