/*
 * Checks the player's stock across a restart and the lookup of scores in the configuration. The
 * first test spends, buys and restarts within one TestGame, so that the second start meets what
 * the first one stored.
 */
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/Tile.h"
#include "foundation/GameSetting.h"
#include "support/TestGame.h"

namespace {

TEST(GameManager, GivesTheStartingStockOnlyOnce) {
    TestGame game;
    game.Start();
    EXPECT_EQ(CoinsSystem::Coin(), PuzzleMatchManager::Instance->gameConfig.initialCoins);
    EXPECT_EQ(GameSetting::GetBoosterNumber(BoosterType::ExtraMoves), 1);

    const Ref<CoinsSystem> coins = PuzzleMatchManager::Instance->coinsSystem;
    std::vector<int> balances;
    coins->Subscribe(coins, [&](int balance) { balances.push_back(balance); });
    // Asks for 20 more than there is: the balance stops at 0, the first value reported.
    coins->SpendCoins(CoinsSystem::Coin() + 20);
    coins->BuyCoins(7);
    EXPECT_THAT(balances, testing::ElementsAre(0, 7));
    // A stored zero must not be taken for a stock never given.
    GameSetting::SetBoosterNumber(BoosterType::ExtraMoves, 0);

    game.Restart();
    EXPECT_EQ(CoinsSystem::Coin(), 7);
    EXPECT_EQ(GameSetting::GetBoosterNumber(BoosterType::ExtraMoves), 0);
}

TEST(GameManager, TakesTheFirstScoreOverrideOfAKind) {
    TestGame game;
    game.AddResource("game_configuration", R"({"maxLives": 5, "defaultTileScore": 1, "scoreOverrides": [
        {"$type": "Cordale.Game.Common.ElementScore", "type": "None", "score": 2},
        {"$type": "Cordale.Game.Common.TileScore", "type": "NormalCandy", "score": 3},
        {"$type": "Cordale.Game.Common.TileScore", "type": "NormalCandy", "score": 4}]})");
    game.Play(SketchLevel({"R R G R", "Bm Y- * O"}));
    const GameConfiguration& config = PuzzleMatchManager::Instance->gameConfig;
    // The monkey at (0, 1) scores as a NormalCandy, by the first override, 3, not the second, 4.
    // The striped candy beside it has no override and gets the default of 1.
    EXPECT_EQ(config.GetTileScore(game.Board()->GetTile(0, 1)->Get<Tile>()), 3);
    EXPECT_EQ(config.GetTileScore(game.Board()->GetTile(1, 1)->Get<Tile>()), 1);
    EXPECT_EQ(config.GetElementScore(ElementType::None), 2);
}

} // namespace
