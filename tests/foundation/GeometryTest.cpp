/*
 * Checks polygon containment, outline offsetting, outline smoothing and the count of on-screen
 * corners against small shapes worked out by hand. The containment and offset tests share BOOT,
 * whose inward corner at (1, 1) is what sets it apart from a plain square. Point lists go through
 * ExpectNear, which compares them in order, so the same outline started at another corner fails.
 */
#include "foundation/Geometry.h"

#include "support/TestEngine.h"

namespace {

using Points = std::vector<Vec2>;

/// An L: a square of side 2 without its top right quarter.
const Points BOOT{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

void ExpectNear(const Points& actual, const Points& expected) {
    // The sizes must match before the loop indexes both lists. A failure here leaves this helper
    // but not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_LT(glm::distance(actual[i], expected[i]), 1e-4f) << "point " << i;
}

TEST(Geometry, TellsTheInsideOfAConcavePolygon) {
    // The last point is level with the edge from (2, 1) to (1, 1), so a sideways ray from it runs
    // along that edge.
    for (const Vec2 inside : Points{{0.5, 0.5}, {0.5, 1.5}, {1.5, 0.5}, {0.5, 1}}) {
        EXPECT_TRUE(Utils::IsPointInPolygon(BOOT, inside)) << inside.x << ", " << inside.y;
    }
    // The first point lies in the missing quarter, inside the bounding box but outside the L.
    for (const Vec2 outside : Points{{1.5, 1.5}, {3, 0.5}, {-1, 1}, {0.5, 3}}) {
        EXPECT_FALSE(Utils::IsPointInPolygon(BOOT, outside)) << outside.x << ", " << outside.y;
    }
}

TEST(Geometry, OffsetsOuterAndInnerCornersToTheSameSide) {
    // With true the outline shrinks: the outer corner (2, 0) goes to (1.9, 0.1) and the inner one
    // (1, 1) to (0.9, 0.9).
    ExpectNear(Utils::offsetLine(BOOT, true, 0.1f),
               {{0.1, 0.1}, {1.9, 0.1}, {1.9, 0.9}, {0.9, 0.9}, {0.9, 1.9}, {0.1, 1.9}});
    ExpectNear(Utils::offsetLine(BOOT, false, 0.1f),
               {{-0.1, -0.1}, {2.1, -0.1}, {2.1, 1.1}, {1.1, 1.1}, {1.1, 2.1}, {-0.1, 2.1}});
}

TEST(Geometry, SmoothingKeepsOnlyTheCornersAndEndsWithTheFirst) {
    // The points at the middle of a side must go, and (2.005, 0) must merge into (2, 0):
    // ExpectNear allows 0.0001, so keeping the wrong one of the two fails.
    const Points outline{{0, 0}, {1, 0}, {2, 0}, {2.005, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    ExpectNear(SmootherLines::Smooth(outline), {{2, 0}, {2, 2}, {0, 2}, {0, 0}});
    EXPECT_TRUE(SmootherLines::Smooth({{1, 1}}).empty());
}

TEST(Geometry, CountsTheCornersOfARectangleThatAreOnScreen) {
    const TestEngine engine;
    const Ref<Object> box = Object::Create("Box");
    box->SetSize({2, 2});
    const Vec2 corner = Screen::View().max;
    // The box reaches 1 to each side of its position. Centred on the view's corner it has one
    // corner inside, and moved by 2 its nearest corner is still 1 beyond the edge.
    const std::pair<Vec2, int> cases[] = {{{0, 0}, 4}, {{corner.x, 0}, 2}, {corner, 1}, {corner + 2.f, 0}};
    for (const auto& [position, corners] : cases) {
        box->SetPosition(position);
        EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(box), corners);
    }
}

} // namespace
