/*
 * Draws small boards as text, with a space for a hole, and checks the areas GetPathsBoard finds
 * and the closed loops of edges it runs round them.
 */
#include "board/model/level/GetPathsBoard.h"

#include <gtest/gtest.h>

namespace {

class DrawnBoard : public GetPathsBoard {
public:
    // The base is built before rows, so the sizes are read while the picture still has its text.
    explicit DrawnBoard(std::vector<std::string> picture)
        : GetPathsBoard(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()), 2),
          rows(std::move(picture)) {}

    bool isHole(Vec2i cell) const override { return rows[cell.y][cell.x] == ' '; }
    Vec2 GetCellPosition(Vec2i cell) const override { return Vec2(cell) * 2.f; }

private:
    std::vector<std::string> rows;
};

TEST(Outline, RunsRoundEachAreaAndEachHoleInIt) {
    const DrawnBoard board({"ooo  ", "o o o", "ooo  "});
    const std::vector<BoardPath> areas = board.GetListPathBoard();
    ASSERT_EQ(areas.size(), 2U);
    EXPECT_EQ(areas[0].GetPositions().size(), 8U);
    EXPECT_EQ(areas[1].GetPositions(), std::vector<Vec2i>({{4, 1}}));

    std::vector<size_t> edgeCounts;
    for (const auto& loop : board.GetLineFromPath(areas[0])) {
        edgeCounts.push_back(loop.size() / 2);
        // Points come in pairs of start and end: each end must be the next start, and the modulo
        // joins the last edge to the first.
        for (size_t end = 1; end < loop.size(); end += 2) EXPECT_EQ(loop[end], loop[(end + 1) % loop.size()]);
    }
    // The ring of eight cells has 12 outer edges and 4 round its hole.
    EXPECT_EQ(edgeCounts, std::vector<size_t>({12, 4}));
}

TEST(Outline, UsesEveryEdgeOnceWhereCellsMeetAtACorner) {
    const DrawnBoard board({"oo ", "o o", "ooo"});
    size_t edges = 0;
    for (const auto& loop : board.GetLineFromPath(board.GetListPathBoard().at(0))) edges += loop.size() / 2;
    // Seven cells have 28 sides, and six shared borders take away two each: 28 - 12 = 16.
    EXPECT_EQ(edges, 16U);
}

} // namespace
