/*
 * Plays small sketched boards and checks what bee houses, rockets, bugs and counter bombs do when
 * they are hit. A typical test starts a level, fetches a piece from its cell, hits it and runs
 * frames until its work is done. What was cleared is then read as gaps in the grid, so several
 * tests hold gravity back until they have looked. Two tests set off a whole crowd of blocks at
 * once, to see that the board comes to rest and that a restart leaves nothing behind.
 */
#include "board/model/factories/FxPool.h"
#include "board/model/factories/TilePool.h"
#include "board/model/pieces/BeeHouse.h"
#include "board/model/pieces/Bug.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/QuietBoard.h"
#include "board/model/pieces/Rocket.h"
#include "scenes/GameScene.h"

namespace {

int TimesPlayed(TestGame& game, const char* sound) {
    return static_cast<int>(std::ranges::count(game.TakeSounds(), sound));
}

TEST(BeeHouse, GoesForSpecialCandiesFirstAndIgnoresHitsWhileItFires) {
    TestGame game;
    // The three wrapped candies sit in corners, where a blast reaches a block of two by two. Three
    // bees therefore leave 3 * 4 = 12 gaps, and the house itself still stands.
    game.Play(QuietLevel({{{3, 3}, "bee2"}, {{0, 0}, "R@"}, {{6, 0}, "R@"}, {{6, 6}, "R@"}}));
    const Ref<BeeHouse> house = PieceAt<BeeHouse>(game, 3, 3);
    house->TakeDamage();
    game.Wait(0.3);
    house->TakeDamage();
    WaitWithoutGravity(game, 4);

    EXPECT_THAT(Gaps(*game.Board()),
                testing::ElementsAre("..ooo..", "..ooo..", "ooooooo", "ooooooo", "ooooooo", "ooooo..", "ooooo.."));
    EXPECT_FALSE(house->Activing());

    // The house starts with two hits to take. It falls at this one, which shows that the hit made
    // during the firing did not count.
    house->TakeDamage();
    EXPECT_EQ(game.PieceAt(3, 3), "");
    game.Settle();
    EXPECT_FALSE(house->object->IsActive());
    EXPECT_EQ(GapCount(*game.Board()), 0);
}

TEST(BeeHouse, ShowsABreakAtItselfForEachBeeAndNoneWhereTheBeesLand) {
    TestGame game;
    game.Play(QuietLevel({{{3, 3}, "bee2"}}));
    const Ref<ObjectPool> breaks = game.Board()->fxPool->beeBreakPool;
    const Ref<BeeHouse> house = PieceAt<BeeHouse>(game, 3, 3);
    // The pool may have shown effects before the hit, so the test compares the difference and not
    // the total.
    const int before = TimesShown(breaks);
    house->TakeDamage();
    WaitWithoutGravity(game, 4);

    constexpr int BEES = 3;
    EXPECT_EQ(GapCount(*game.Board()), BEES);
    EXPECT_EQ(TimesShown(breaks) - before, BEES);
    const Vec2 home = house->Position();
    EXPECT_THAT(PlacesShown(breaks),
                testing::Each(testing::Truly([home](Vec2 at) { return glm::distance(at, home) < 0.01f; })));
}

TEST(BeeHouse, LeavesAloneATargetThatWasReusedWhileTheBeeFlew) {
    TestGame game;
    // Cherries, which bees leave alone, leave room for a swap.
    game.Play(SketchLevel({"bee2 rock rock rock R", "cherry cherry cherry cherry cherry"}));
    const Ref<GameBoard> board = game.Board();
    const Ref<Object> target = board->GetTile(4, 0);
    PieceAt<BeeHouse>(game, 0, 0)->TakeDamage();
    board->RemoveTile(target);
    // The pool has to hand back the very object that the bee is flying to, or the test would prove
    // nothing about reuse.
    ASSERT_EQ(board->tilePool->GetCandyPool(CandyColor::Green), target);
    board->SetTile(target, 4, 0);
    WaitWithoutGravity(game, 3);

    // The candy is the same object in the same cell, but it is a new piece, so the bee that was
    // sent to the old one must not remove it.
    EXPECT_EQ(game.PieceAt(4, 0), "Green");
    EXPECT_FALSE(GameBoard::IsBeeHouseActiving());
}

TEST(Rocket, ItsLastHitClearsThreePiecesWhileTheBoardStandsStill) {
    TestGame game;
    game.Play(QuietLevel({{{3, 3}, "rocket2"}}));
    const Ref<GameBoard> board = game.Board();
    const Ref<Rocket> rocket = PieceAt<Rocket>(game, 3, 3);
    const int sparklesBefore = TimesShown(board->fxPool->spawnSpecialPool);
    rocket->TakeDamage();
    rocket->TakeDamage();
    EXPECT_FALSE(rocket->IsDead()) << "two hits at once are one";
    game.Wait(0.1);
    rocket->TakeDamage();

    for (int frame = 0; frame < 600 && board->IsRocketActving(); ++frame) {
        // Gravity is asked for in each frame while the rocket acts. If it moved anything in, fewer
        // than four gaps would be left: the rocket's own cell and its three targets.
        board->ApplyGravity(0);
        game.RunFrame();
    }
    EXPECT_EQ(GapCount(*board), 4);
    EXPECT_EQ(board->gameState.score, 100 + 3 * 50);
    EXPECT_EQ(TimesShown(board->fxPool->spawnSpecialPool), sparklesBefore) << "it leaves without a sparkle";
    game.Settle();
    EXPECT_EQ(GapCount(*board), 0);
}

// The rocket has one target here, since the rocks stay, so it has more shots than pieces to hit
// and must still finish. A bomb that fired or scored would change the 100 points.
TEST(Rocket, RemovesAColorBombUnfiredAndEndsWithShotsToSpare) {
    TestGame game;
    game.Play(SketchLevel({"rocket1 *", "rock rock"}));
    PieceAt<Rocket>(game, 0, 0)->TakeDamage();
    for (int frame = 0; frame < 600 && GapCount(*game.Board()) < 2; ++frame) game.RunFrame();
    EXPECT_EQ(game.Board()->gameState.score, 100);
    // The refill closes both gaps, and a spare shot that came late would have shown as a new one.
    game.Wait(2);
    EXPECT_EQ(GapCount(*game.Board()), 0);
}

Level CrowdedLevel() {
    return QuietLevel({{{1, 1}, "bee1"},
                       {{5, 1}, "bee3"},
                       {{1, 4}, "rocket1"},
                       {{5, 4}, "rocket1"},
                       {{3, 0}, "*"},
                       {{3, 2}, "R-"},
                       {{3, 4}, "R@"},
                       {{0, 3}, "R|"}});
}

void SetOffTheCrowd(GameBoard& board) {
    // All five go off before a frame runs, so bees, shots and a sweep are under way together. The
    // color bomb, the wrapped candy and the other striped candy are left for those to reach.
    for (const Vec2i cell : {Vec2i(1, 1), {5, 1}, {1, 4}, {5, 4}, {3, 2}}) board.ExplodeTile(cell.x, cell.y);
}

TEST(Blocks, TheBoardComesToRestWhenRocketsBeesAndSweepsMeet) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        TestGame game(seed);
        game.Play(CrowdedLevel());
        SetOffTheCrowd(*game.Board());
        game.Settle();
        EXPECT_FALSE(game.Board()->inputLocked);
        // A sweep raises this count while it runs, so a value other than zero would mean that some
        // movement never reported its end.
        EXPECT_EQ(game.Board()->PhysicMoveCount, 0);
    }
}

TEST(Blocks, NothingInFlightReachesARestartedLevel) {
    TestGame game;
    game.Play(CrowdedLevel());
    const Ref<GameBoard> board = game.Board();
    const BoardView::Rows start = BoardView(*board).Pieces();
    // The moments cut in at different stages of the flights. The same board is used for all five,
    // so leftovers of one round would also spoil the next.
    for (const double moment : {0.1, 0.4, 0.9, 1.4, 2.0}) {
        SCOPED_TRACE(moment);
        SetOffTheCrowd(*board);
        game.Wait(moment);
        board->gameScene->RestartGame();
        game.Wait(3);
        game.Settle();
        EXPECT_EQ(BoardView(*board).Pieces(), start);
        EXPECT_EQ(board->gameState.score, 0);
        EXPECT_EQ(board->gameState.collectedCandies[CandyColor::Blue], 0);
        EXPECT_EQ(board->PhysicMoveCount, 0);
    }
}

TEST(Bug, TakesOneHitInATenthOfASecond) {
    TestGame game;
    game.Play(QuietLevel({{{3, 3}, "bug2"}}));
    const Ref<Bug> bug = PieceAt<Bug>(game, 3, 3);
    bug->TakeDamage();
    bug->TakeDamage();
    EXPECT_FALSE(bug->IsDead());
    game.Wait(0.15);
    bug->TakeDamage();
    EXPECT_TRUE(bug->IsDead());
}

TEST(CounterBomb, RemovesOnlyFreeCandiesScoresNothingAndCostsAMove) {
    TestGame game;
    game.Play(QuietLevel({{{2, 2}, "R1"},
                          {{1, 1}, "Y|"},
                          {{2, 1}, "Y+Ice"},
                          {{3, 1}, "Rm"},
                          {{1, 2}, "choc"},
                          {{3, 2}, "Y1"},
                          {{1, 3}, "*"},
                          {{2, 3}, "cherry"},
                          {{3, 3}, "R5"}}));
    // The counts go down on all three bombs, but just the middle one is set off. Its neighbour Y1
    // stays on the board, while the R5 is removed like a candy.
    for (const Ref<CounterBomb> bomb : game.Board()->AllOnGrid<CounterBomb>()) bomb->CountDown();
    PieceAt<CounterBomb>(game, 2, 2)->ActiveBomb();
    EXPECT_EQ(game.Board()->currentLimit, 20) << "not before the marker arrives";
    WaitWithoutGravity(game, 2);

    EXPECT_THAT(Gaps(*game.Board()),
                testing::ElementsAre("ooooooo", "o.ooooo", "oo.oooo", "o.o.ooo", "ooooooo", "ooooooo", "ooooooo"));
    EXPECT_EQ(game.Board()->gameState.score, 0);
    EXPECT_EQ(game.Board()->currentLimit, 19);
}

TEST(CounterBomb, UnderIceItGoesOffOnceAMove) {
    TestGame game;
    game.Play(QuietLevel({{{6, 0}, "R1+Ice3"}}));
    game.TakeSounds();
    game.Move(SPARE_SWAP.first, SPARE_SWAP.second);
    EXPECT_EQ(TimesPlayed(game, "ActiveBoom"), 1);
    // The limit starts at 20; the move takes one and the bomb takes one, which leaves 18. A bomb
    // that went off twice would leave 17.
    EXPECT_EQ(game.Board()->currentLimit, 18);
}

} // namespace
