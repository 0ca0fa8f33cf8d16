/*
 * Follows one piece on its flight from the grid to a target, through three endings: it arrives,
 * its tween is stopped, or it goes back to the pool. The fixture launches the flight, so each test
 * begins 0.1 s into it. An ending must clear the piece from the scene's `moveObjects`, whether or
 * not the arrival is counted.
 */
#include "scenes/flights/MovementUtils.h"

#include "board/model/pieces/QuietBoard.h"
#include "foundation/ObjectPool.h"
#include "scenes/GameScene.h"

namespace {

class Flight : public testing::Test {
protected:
    static constexpr Vec2 TARGET{2, 9};

    void SetUp() override {
        game.Play(QuietLevel({}));
        piece = game.Board()->GetTile(1, 4);
        MovementUtils::MoveTileToUiPos(piece, TARGET, [this](Ref<Object> arrived) {
            // The position is noted before the piece goes back to the pool.
            arrivals.push_back(arrived->Position());
            FruitExtensionUtil::DePool(arrived);
        });
        game.Wait(0.1);
    }

    TestGame game;
    Ref<Object> piece;
    std::vector<Vec2> arrivals;
};

TEST_F(Flight, LeavesTheGridAndHoldsTheLevelUntilItArrives) {
    EXPECT_EQ(game.PieceAt(1, 4), "");
    EXPECT_THAT(GameScene::Instance->moveObjects, testing::ElementsAre(piece));
    game.Wait(1);
    ASSERT_EQ(arrivals.size(), 1U);
    EXPECT_LT(glm::distance(arrivals[0], TARGET), 0.01f);
    EXPECT_TRUE(GameScene::Instance->moveObjects.empty());
}

TEST_F(Flight, StillCountsWhenSomethingElseStopsItsTween) {
    Tweens::KillAll(piece);
    game.Wait(0.1);
    EXPECT_EQ(arrivals.size(), 1U);
    EXPECT_TRUE(GameScene::Instance->moveObjects.empty());
}

TEST_F(Flight, EndsUncountedWhenItsPieceGoesBackToThePool) {
    FruitExtensionUtil::DePool(piece);
    // Long enough for a whole flight, so a late arrival would show up.
    game.Wait(1);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_TRUE(GameScene::Instance->moveObjects.empty());
}

} // namespace
