/*
 * Rounds the corners of a flat rectangle, whose short sides leave no room for the full radius.
 */
#include "modes/lines/DrawLinePathController.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundedLine, CurvesBeginARadiusBeforeEachCornerOrAtTheCornerBefore) {
    const DrawLinePathController drawer;
    std::vector<Vec2> polygon{{0, 0}, {2, 0}, {2, 0.2f}, {0, 0.2f}};
    const std::vector<Vec2> line = drawer.RoundedPositions(polygon);
    ASSERT_EQ(line.size(), 128U);
    // The polygon is closed with its first two points.
    EXPECT_EQ(polygon, (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 0.2f}, {0, 0.2f}, {0, 0}, {2, 0}}));
    // Each corner gets 32 points. The first curve starts 0.3 before (2, 0) and ends at (2, 0.2),
    // so halfway x is 1.7 / 4 + 2 / 2 + 2 / 4 = 1.925.
    EXPECT_LT(glm::distance(line[0], Vec2(1.7f, 0)), 1e-5f);
    EXPECT_LT(glm::distance(line[16], Vec2(1.925f, 0.05f)), 1e-5f);
    EXPECT_EQ(line[32], Vec2(2, 0));
}

} // namespace
