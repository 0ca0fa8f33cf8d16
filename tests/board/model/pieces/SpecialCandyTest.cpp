#include "board/model/factories/FxPool.h"
#include "board/model/pieces/Candy.h"
#include "board/model/pieces/QuietBoard.h"

namespace {

TEST(Sweep, HitsEachCellOnceAndSparesAPieceThatIsDroppingIn) {
    TestGame game;
    game.Play(QuietLevel({{{3, 2}, "R-+Biscuit3"}, {{4, 2}, "Y+Biscuit3"}, {{1, 2}, "Y+Ice2"}, {{5, 2}, "rock"}}));
    const Ref<GameBoard> board = game.Board();
    PieceAt<Tile>(game, 0, 2)->firstFalling = true;
    board->ExplodeTile(3, 2);
    EXPECT_EQ(board->PhysicMoveCount, 1);
    game.Wait(2);

    EXPECT_EQ(Gaps(*board)[2], "oo...o.");
    EXPECT_EQ(GapCount(*board), 4);
    EXPECT_EQ(board->GetLevelTile(1, 2)->aboveElement, ElementType::Ice);
    EXPECT_EQ(board->GetLevelTile(4, 2)->belowElement, ElementType::Biscuit2);
    EXPECT_EQ(board->GetLevelTile(3, 2)->belowElement, ElementType::Biscuit1) << "by the candy and by its sweep";
    EXPECT_EQ(board->PhysicMoveCount, 0);
    EXPECT_TRUE(board->fxPool->AllStripedEffectHideAll());
}

TEST(Sweep, ClearsTheSameCellsAtAnyFrameRate) {
    for (const int framesPerSecond : {10, 144}) {
        TestGame game(1, {.framesPerSecond = framesPerSecond});
        game.Play(QuietLevel({{{0, 1}, "R-"}, {{6, 1}, "R|"}}));
        game.Board()->ExplodeTile(0, 1);
        game.Wait(2);
        EXPECT_THAT(Gaps(*game.Board()),
                    testing::ElementsAre("oooooo.", ".......", "oooooo.", "oooooo.", "oooooo.", "oooooo.", "oooooo."));
    }
}

TEST(WrappedCandy, TakesItsBlockButNotTheCandiesThatAreMerging) {
    TestGame game;
    game.Play(QuietLevel({{{0, 0}, "R@"}}));
    PieceAt<Candy>(game, 1, 0)->isCreatingSpecial = true;
    const Ref<GameBoard> board = game.Board();
    EXPECT_THAT(PieceAt<Tile>(game, 0, 0)->Explode(),
                testing::ElementsAre(board->GetTile(0, 0), board->GetTile(0, 1), board->GetTile(1, 1)));
}

TEST(Candy, CarriesNothingFromOneUseToTheNext) {
    TestGame game;
    game.Play(QuietLevel({}));
    const Ref<Candy> candy = PieceAt<Candy>(game, 2, 2);
    Candy::TakeByBlast(candy->object, 1200);
    candy->firstFalling = candy->rocketed = true;
    candy->ResetForExplodeIce();
    candy->PlayWave({1, 0}, 0);
    game.Wait(0.05);
    candy->object->SetActive(false);
    candy->board = nullptr;
    candy->object->SetActive(true);
    game.RunFrame();

    EXPECT_EQ(candy->takenDamage, 50);
    EXPECT_FALSE(candy->firstFalling || candy->rocketed || candy->justExplodeIce || candy->isDestroyBySpecial);
    EXPECT_FALSE(candy->waving);
    EXPECT_EQ(candy->object->pose.offset, Vec2(0));
}

} // namespace
