// The bot on random levels. For a longer run, or to replay one seed:
//
//     RANDOM_LEVELS="1 2000" game_tests --gtest_filter=*Random*

#include "board/engine/RandomLevel.h"
#include "board/engine/BoardFixture.h"
#include "board/model/matching/MatchDetectors.h"
#include "foundation/GameSetting.h"
#include "platform/core/Random.h"
#include "scenes/GameScene.h"

#include <cstdlib>
#include <sstream>

namespace {

// Runs while the tests are being registered. "17 17" replays seed 17 alone; with "17" the second
// read fails and leaves the last seed at 24.
std::vector<int> Seeds() {
    int first = 1;
    int last = 24;
    if (const char* range = std::getenv("RANDOM_LEVELS")) std::istringstream(range) >> first >> last;
    std::vector<int> seeds;
    for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

void GiveBoosters(TestGame& game) {
    game.Set(GameSetting::COIN_PLAYERPREF_KEY, 1000);
    game.Start();
    for (const auto booster : {BoosterType::Shovel, BoosterType::Bulldozer, BoosterType::Blender}) {
        GameSetting::UnLockBooster(booster);
        GameSetting::SetBoosterNumber(booster, 3);
    }
}

// Called whenever a match has ended: by then nothing may be falling and no line may be left on the
// board.
void ExpectNothingLeftToDo() {
    const GameBoard& board = *GameBoard::Instance;
    EXPECT_TRUE(board.isFallingComplete() && DetectAllMatches(board).empty()) << testing::PrintToString(Draw(board));
}

void RestartInTheMiddleOfAMove(TestGame& game, Bot& bot) {
    for (int moves = Random::Range(1, 5); moves > 0; --moves) bot.Step();
    // A random pause lets the restart fall anywhere in the swap, the falls or the rest after them.
    game.Wait(Random::Range(0.f, 5.f));
    // A level already won has no move left to interrupt.
    if (game.IsShowing("WinPopup")) return;
    GameScene::Instance->RestartGame();
    // The new play has not begun while its goals are shown, so whatever happens now is left over from the last.
    const Sketch fresh = Draw(*game.Board());
    game.Wait(2);
    EXPECT_EQ(Draw(*game.Board()), fresh);
    EXPECT_EQ(game.Board()->gameState.score, 0);
    EXPECT_EQ(game.Board()->currentLimit, game.Board()->level->limit);
    EXPECT_THAT(game.Popups(), testing::ElementsAre("LevelGoalsPopup"));
}

class RandomLevels : public testing::TestWithParam<int> {};

// The seed also picks the manner of play. Multiples of 4 play chaotically with boosters, those one
// above a multiple of 4 restart first, and multiples of 5 run at 12 frames per second. Seed 20 is
// thus chaotic and slow, seed 5 restarted and slow.
TEST_P(RandomLevels, AreDecidedWithoutAHangOrAnError) {
    const int seed = GetParam();
    const bool isRestless = seed % 4 == 0;
    TestGame game(seed, {.framesPerSecond = seed % 5 == 0 ? 12 : 60});
    if (isRestless) GiveBoosters(game);
    game.Play(RandomLevel(seed));
    GameBoard::OnMatchEnded.Subscribe(game.Board(), ExpectNothingLeftToDo);
    Bot bot(game, seed);
    if (seed % 4 == 1) RestartInTheMiddleOfAMove(game, bot);
    EXPECT_NO_THROW(isRestless ? bot.PlayChaotically() : bot.PlayLevel())
        << (game.Board() ? testing::PrintToString(Draw(*game.Board())) : "");
}

INSTANTIATE_TEST_SUITE_P(Board, RandomLevels, testing::ValuesIn(Seeds()), testing::PrintToStringParamName());

// The boards after up to eight steps of the bot, fewer if the play ends sooner, with the score as
// a last sketch of one line.
std::vector<Sketch> BoardsOfAPlay(uint64_t seed) {
    TestGame game(seed);
    game.Play(SketchLevel({"? ? ? ? ? ?", "? rocket1 ? ? * ?", "? ? ? ? ? ?", "? ? bee1 ? choc ?", "? ? ? ? ? ?"}));
    // The bot's seed stays the same, so two plays can differ only through the seed of the game.
    Bot bot(game, 1);
    std::vector<Sketch> boards;
    while (boards.size() < 8 && !bot.Step()) boards.push_back(Draw(*game.Board()));
    boards.push_back({std::to_string(game.Board()->gameState.score)});
    return boards;
}

TEST(BoardSeed, TheSameSeedGivesTheSameStatesAndAnotherDoesNot) {
    const std::vector<Sketch> first = BoardsOfAPlay(7);
    // Also fails if the first play leaves something behind that changes the next.
    EXPECT_EQ(BoardsOfAPlay(7), first);
    EXPECT_NE(BoardsOfAPlay(8), first);
}

} // namespace
