#pragma once

#include "board/model/level/GameState.h"
#include "board/model/level/Level.h"
#include "board/model/manager/GameConfiguration.h"
#include "board/model/manager/ScoreConfig.h"
#include "board/model/matching/Match.h"
#include "board/model/matching/Swap.h"
#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/audio/Audio.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"
#include "platform/tween/Tween.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

/// The kind of special candy that a match makes.
enum class CreatSpecialType { None, HStriped, VStriped, Wrapped, Boom };

namespace Cordale::Game::Common {

/// Plays one level: it owns the grid of pieces, takes the player's swaps and runs each turn to its end.
///
/// A turn goes from a swap (BoardInput.cpp) through its matches (BoardMatching.cpp) and what they destroy
/// (BoardExplosions.cpp, BoardLayers.cpp) to the settle (BoardSettle.cpp), which lets pieces fall (BoardGravity.cpp),
/// runs the level's mechanics and gives the input back. Whoever else clears cells ends by calling `ApplyGravity`.
///
/// The grid is the truth and changes at once; the pictures follow. A cell is (x, y), with row 0 at the top.
class GameBoard : public Component {
public:
    using Pieces = std::vector<Ref<Object>>;
    /// Cells in the order a falling piece passes them.
    using Column = std::vector<Vec2i>;
    /// What a firing colour bomb does to the candies of its colour before they explode.
    enum class BoomActiveType { Candy, Striped, Wrapped };

    static constexpr float TILE_SIZE = 1.3f;
    static constexpr float SWAP_DURATION = 0.25f;

    static inline Ref<GameBoard> Instance;
    /// A turn has ended and the board is at rest.
    static inline Event<> OnMatchEnded;
    /// The tutorial's swap has been made; it waits for `NormalMatched` or `ComboMatched`.
    Event<> OnPlayerTutorialMatched;

    // Set by the scene's builder

    Ref<GameScene> gameScene;
    Ref<GameUi> gameUi;
    Ref<BoosterBar> boosterBar;
    Ref<SnailMode> snailMode;
    Ref<HealthBar> healthBar;
    Ref<Animator> limitnumberBoardAni;
    Ref<Rig> warningMoveAnimation;
    /// Only its height counts: the grid is centred on the screen's middle line.
    Ref<Object> boardCenter;
    /// Where the trails of the bonus round start.
    Ref<Object> moveBoardPos;
    Ref<Object> bossHolder, pvpBossHolder, pvpPlayerHolder;
    std::map<BossType, Template> bossPrefabs;
    Template newBoss1Prefab, newBoss2Prefab, pvpBossPrefab, pvpPlayerPrefab;
    AudioClip normalBackgroundClip, bossBackgroundClip;

    // The play

    /// A working copy, whose layers wear down.
    std::shared_ptr<Level> level;
    GameState gameState;
    GameConfiguration gameConfig;
    ScoreConfig scoreConfig;
    Ref<TilePool> tilePool;
    Ref<FxPool> fxPool;
    /// One slot for each cell, at `GetIndex`.
    Pieces tiles;
    /// From the centre of the first cell to that of the last.
    float BoardWidth = 0, BoardHeight = 0;
    /// Moves left.
    int currentLimit = 0;
    /// Line sweeps under way.
    int PhysicMoveCount = 0;
    bool inputLocked = false;
    /// From the start of a settle until the turn's end checks.
    bool isFalling = false;
    bool isShuffling = false;
    bool boomActiving = false;
    /// The level is won, and the bonus round due or running.
    bool isComplete = false;
    /// The once-a-move mechanics are still to run. Boosters clear it.
    bool MatchByPlayer = true;
    bool isMatchingTutorial = false;
    /// Forced on the next candies that drop in, first entry first.
    std::vector<CandyColor> tutorialMatchCandyColors;

    // The modes

    Ref<BossController> currentBoss;
    Pieces itemHitBossMoveList;
    Ref<NewBoss1> newBoss1;
    Ref<NewBoss2> newBoss2;
    Ref<PvpBossAnimation> pvpBoss;
    Ref<PvpPlayerAnimation> pvpPlayer;
    Ref<PvpTurnSwitchController> pvpTurnController;
    CandyColor pvpPlayerCandy = CandyColor::Blue, pvpBossCandy = CandyColor::Blue;
    int pvpPlayerCollectCandy = 0, pvpBossBossCollectCandy = 0;
    bool isPlayerTurn = true;
    bool isPvpBossWin = false;
    /// Holds the bonus round back while the frog celebrates.
    bool waitingforReward = false;

    // The grid (GameBoard.cpp)

    int GetIndex(int x, int y) const { return x + y * level->width; }
    Vec2i GetPosition(int index) const { return {index % level->width, index / level->width}; }
    bool IsValidPosition(int x, int y) const { return x >= 0 && x < level->width && y >= 0 && y < level->height; }
    /// Empty outside the grid.
    Ref<Object> GetTile(int x, int y) const { return IsValidPosition(x, y) ? tiles[GetIndex(x, y)] : Ref<Object>(); }
    /// Leaves the piece's own `x` and `y` as they are.
    void SetTile(Ref<Object> tile, int x, int y);
    /// By the piece's own `x` and `y`; -1 for anything that is not a piece with a cell.
    int GetIndexTile(Ref<Object> tile) const;
    /// Whether the piece stands in the cell it names, as opposed to flying, dying or lying in its pool.
    bool IsOnGrid(Ref<Object> tile) const;
    /// Throws outside the grid.
    LevelTile* GetLevelTile(int x, int y) const;
    LevelTile* GetLevelTile(Ref<Object> tile) const;
    Vec2 GetTilePosition(int x, int y) const { return tilePositions.at(GetIndex(x, y)); }
    /// Left, right, below, above.
    std::array<Ref<Object>, 4> GetNeightBourTiles(int x, int y) const;
    Pieces GetHorizontalTiles(int y) const;
    Pieces GetVerticalTiles(int x) const;
    /// The `T` of every piece that has one, in grid order.
    template <class T> std::vector<Ref<T>> AllOnGrid() const {
        std::vector<Ref<T>> found;
        for (const Ref<Object> tile : tiles) {
            if (const Ref<T> part = PartOf<T>(tile)) found.push_back(part);
        }
        return found;
    }
    /// Empties the piece's cell and returns it to its pool. Throws when it is not on the grid.
    void RemoveTile(Ref<Object> tile);
    /// Exchanges two pieces in the grid, without moving their pictures.
    void SwapTile(Ref<Object> tileA, Ref<Object> tileB);
    bool IsHole(int x, int y) const { return GetLevelTile(x, y)->IsHole(); }
    bool isContainIce(int x, int y) const;
    bool IsContainIceElement(Ref<Object> tile) const;
    bool isPrison(int index) const;
    bool CanSwap(Ref<Object> tile) const;
    /// The first and the last row of a column that is not a hole; -1 when there is none.
    int GetTopTileY(int col) const;
    int GetBottomTileY(int col) const;
    /// In world units, between the row's outermost cells.
    float GetWidthBoard(int row) const;
    Ref<Object> GetBackgroundTile(int x, int y) const;
    /// The teddy picture centred on a cell.
    Ref<Object> GetTeddy1X1(float x, float y) const;

    // The level's state

    Goal* FirstGoal() const { return level->goals.at(0).get(); }
    bool isPvpBoss() const { return level->GetFirstGoal<BossPvPGoal>() != nullptr; }
    bool IsCollectShapeGoal() const { return level->GetFirstGoal<CollectShapeGoal>() != nullptr; }
    Ref<BossController> GetCurrentBoss() const { return currentBoss; }
    bool CurrentSwapping() const { return _currentSwapping; }
    bool CurrentlyAwarding() const { return currentlyAwarding; }
    /// Nothing on the board is under way: no swap, settle, shuffle or anything that holds one up.
    bool IsAtRest() const;
    int GetTeddyNumberInGame() const;
    int GetBiscuitNumberInGame() const;
    int GetIceNumberInGame() const;
    int GetSnailInGame() const;
    int GetChocolateNumberInGame() const;
    /// The one way to add points; it adds none once the win popup has been shown.
    void UpdateScoreNew(int points);
    /// Adds points and shows them floating at a place.
    void UpdateScoreAt(int score, Vec2 position);
    void SpentCurrentLimit(int number);
    void AddOneMove();
    void UpdateLimitText();

    // Set-up (BoardSetup.cpp)

    /// Fixes the cells' places and draws the level's fixed paths; once for each scene.
    void InitGame();
    /// Starts the selected level afresh, whatever is going on.
    void LoadLevel();
    void LoadLevelObjects(std::shared_ptr<Level> newLevel);
    static void CheckShowBannerForTutorialLevel();

    // Input (BoardInput.cpp)

    void HandleInput();
    void HandleBoosterInput(Ref<BuyBoosterButton> button);
    static void ConsumeBooster(Ref<BuyBoosterButton> button);
    /// Goes on after the player has bought more moves.
    void Continue();
    /// Lets the player swap only these two cells.
    void StartMatchTutorial(Vec2 tileAPos, Vec2 tileBPos);
    void NormalMatched();
    void ComboMatched();

    // Matches and swaps (BoardMatching.cpp, BoardProbes.cpp)

    /// Resolves every match on the board. True when there was one and the settle has been restarted.
    bool HandleMatches(bool isPlayerMatch);
    static bool CanMakeBoomFromMatch(const Match& match);
    Ref<Object> CreateColorBomb(int x, int y);
    /// Whether the cell holds a candy of this colour that is free of ice.
    bool SameColor(CandyColor color, int x, int y) const;
    bool HasMatch(int x, int y) const { return HasHorizontalMatch(x, y) || HasVerticalMatch(x, y); }
    bool HasHorizontalMatch(int x, int y) const;
    bool HasVerticalMatch(int x, int y) const;
    bool ExistMatchInGame() const;
    std::vector<Swap> DetectPossibleSwaps();
    bool CanSwapInLevel();
    /// Monkeys and counter bombs count as plain.
    static bool IsNormalCandy(Ref<Object> tile);
    static bool IsSpecialCandy(Ref<Object> tile);

    // Destruction (BoardExplosions.cpp, BoardColorBomb.cpp, BoardLayers.cpp)

    /// Destroys a cell's piece and all that its blast reaches; on a cell with nothing to destroy it hits the layers.
    void ExplodeTile(int x, int y, bool didAnySpecialCandyExplode = false);
    void ExplodeTile(Ref<Object> tile);
    /// Destroys one piece where it stands: no blast and no flight.
    void ExplodeTileNonRecursive(Ref<Object> tile);
    /// Plays the end of a piece whose cell the caller empties.
    Routine KillTile(Ref<Tile> tile);
    Routine BoomActive(Ref<Object> boom, BoomActiveType activeType, CandyColor color);
    void ApplyWrappedBoomEffect(Vec2 explosionPosition);
    bool CanApplyWaveEffect(Ref<Object> tile) const;
    /// One hit on a prison or teddy cover, else on a biscuit. Ice shields them.
    void DestroyElementsAtPosition(int x, int y);
    void DestroyElements(Ref<Object> tile);
    void DestroyIceElement(Ref<Object> tile);
    static float GetTimeOfAnimation(Ref<Object> obj, std::string_view animationName);

    // The settle (BoardSettle.cpp, BoardGravity.cpp, BoardTurnMechanics.cpp)

    /// Restarts the settle; the last call wins. A firing rocket or bee house refuses it and calls it when it is done.
    void ApplyGravity(float delay);
    /// Whoever stops the settle must restart it later.
    void StopGravity();
    bool isFallingComplete() const;
    bool IsRocketActving() const;
    static bool IsBeeHouseActiving();

    // Hint and shuffle (BoardHint.cpp, BoardShuffle.cpp)

    void HighlightRandomMatch();
    void ClearSuggestedMatch();
    /// Shuffles when the board is at rest and offers no swap.
    void CheckShuffle();
    void ShuffleLevel();
    void StopHighlightingAndShuffle();

    // Bosses and the level's end (BoardOpponents.cpp, BoardLevelEnd.cpp)

    void UpdateBossHealthBar();
    void SetHealthBar(int currentHealth, int maxHealth);
    void RewardScoreGoal();
    /// Marks the level as won; the bonus round follows as soon as the board has settled.
    void AwardSpecialCandies();
    void ShowWinPopup();
    void LoseEffect();

    // For developers (BoardDiagnostics.cpp)

    void ApplyGravityTest() { ApplyGravity(0); }
    void ShowCanSwap();
    void CheckCorrectTilePosition() const;
    void ShowTestFindBottoom() const;
    /// Marks the cells of each falling column with its entry of `fallingColors`, as children of a new object.
    Ref<Object> DrawFallingColumns();
    CandyColor GetRandomCandyColor() const;
    int GetNeedCandyForCol(int col) const;
    int FindFallingBottom(int i, int j) const;
    const TeleportData* FindTeleportAtCol(int column) const;
    bool isHaveTeleport() const { return !level->teleports.empty(); }
    Vec2i TEST_POS{0};
    std::vector<Color> fallingColors;

private:
    template <class T> static Ref<T> PartOf(Ref<Object> tile) { return tile ? tile->Get<T>() : Ref<T>(); }

    std::vector<Vec2> tilePositions;
    bool _currentSwapping = false;
    bool currentlyAwarding = false;
};

} // namespace Cordale::Game::Common
