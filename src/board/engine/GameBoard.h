#pragma once

#include "board/model/level/GameState.h"
#include "board/model/level/Level.h"
#include "board/model/manager/GameConfiguration.h"
#include "board/model/manager/ScoreConfig.h"
#include "board/model/matching/Match.h"
#include "board/model/matching/Swap.h"
#include "board/model/pieces/StripeDirection.h"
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
#include <set>
#include <vector>

/// The kind of special candy that a match makes.
enum class CreatSpecialType { None, HStriped, VStriped, Wrapped, Boom };

namespace Cordale::Game::Common {

/// Plays one level: it owns the grid of pieces, takes the player's swaps and runs each turn to its end.
///
/// A turn goes from a swap (BoardInput.cpp) through its matches (BoardMatching.cpp) and what they destroy
/// (BoardExplosions.cpp, BoardRouting.cpp) to the settle (BoardSettle.cpp), which lets pieces fall (BoardGravity.cpp),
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
    /// Only the two cells below may be swapped.
    bool isMatchingTutorial = false;
    Vec2i matchingTutorialPosA{0}, matchingTutorialPosB{0};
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
    /// Both resolve the swap that is held, as whatever it turned out to be.
    void NormalMatched() { ResolveSwap(); }
    void ComboMatched() { ResolveSwap(); }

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
    const TeleportData* GetTeleportCol(int col) const;
    bool isHaveTeleport() const { return !level->teleports.empty(); }
    Vec2i TEST_POS{0};
    std::vector<Color> fallingColors;

private:
    struct Firing;

    /// The pause between two of a turn's mechanics.
    static constexpr float WAIT_A_ACTION_TIME = 0.2f;
    /// How long the pointer hovers over a piece before that refuses again.
    static constexpr float timeCheckNoSwapDuration = 1;

    // GameBoard.cpp

    void OnCreate() override;
    void OnDeactivate() override { ResetPool(); }
    void ResetPool() const;
    void GetTilePositions();
    int CellCount() const { return level->width * level->height; }
    template <class T> static Ref<T> PartOf(Ref<Object> tile) { return tile ? tile->Get<T>() : Ref<T>(); }
    Pieces PiecesWhere(const std::function<bool(Ref<Object>)>& test) const;
    /// The centre of the cell that a piece names.
    Vec2 HomeOf(Ref<Object> tile) const;
    /// Whether ice or a prison keeps the cell's piece from moving.
    bool HoldsPieceFast(int index) const;
    /// Each of these three does what the one before does: tell a piece its cell, store it there, draw it there.
    Ref<Object> Enlist(Ref<Object> tile, int x, int y);
    void SetFallingTile(Ref<Object> tile, int x, int y);
    Ref<Object> Place(Ref<Object> tile, int x, int y);
    /// Empties a piece's cell and stops the piece where it is.
    void TakeOffGrid(Ref<Object> tile);
    void RefreshGoals();
    void SetCurrentSwapping(bool swapping);

    Ref<MoveFloorBoard> moveFloor;
    std::vector<Vec2> tilePositions;

    // BoardSetup.cpp

    void AbandonPlay();
    void ResetPlayState();
    void ListPiecesToEnter();
    void ResetDisplay();
    void ResetModes();
    void ResetLevelDataTiles();
    Routine SettleOpeningBoard();
    void GenerateRandomLevel();
    void RecolorOutOfMatches(const Pieces& candies) const;
    std::vector<CandyColor> PlainColors() const;
    Ref<Object> CreateFrogPiece(int x, int y) const;
    Ref<Object> CreateTileFromLevel(const LevelTile& cell, int x, int y);
    Ref<Object> CreateRandomCandy(int x, int y);
    Ref<Object> CreateSnail(int x, int y, CandyColor color);
    Ref<Object> CreateCounterBomb(CandyColor color, int health) const;
    Ref<Object> CreateLevelSpecialCandy(SpecialCandyType type, int x, int y);
    Ref<Object> CreateSpecialBlock(const SpecialBlockTile& cell) const;

    RoutineHandle opening;
    /// The running settle tidies a board that could not be dealt cleanly, and is nobody's turn.
    bool isOpeningSettle = false;
    bool frogPrinceGoal = false;

    // BoardDressing.cpp

    void CreateBackground();
    Ref<Object> CreateBackgroundCell(int x, int y);
    void ResetLevelDataForTeddyGoal();
    Ref<Object> DrawTeddy(int startTeddyX, int startTeddyY, int teddyWith, int teddyHeight,
                          ElementType teddyType) const;
    void IeAppearBringDown();
    void CreateTeleportPads();
    Ref<Object> GetTeleportTile(const TeleportData& data) const { return teleportTiles.at(data.index); }

    /// In the order of the level's cells, teddies, exits and portal ends.
    Pieces backGroundTiles, teddyGoes, bringDownHoles, teleportTiles;

    // BoardInput.cpp

    bool AcceptsInput() const;
    Ref<Object> PieceUnderPointer() const;
    bool IsMatchingTutorialTile(Ref<Object> tile) const;
    void Press(Ref<Object> tile);
    void DragOnto(Ref<Object> hovered);
    void HandleSwap(Ref<Object> hitTile, bool isPerformMove);
    void ComboMatchInput(Ref<Object> hit, bool isPerformMove);
    void NormalMatchInput(Ref<Object> tile, bool isPerformMove);
    void SwapWithSelected(Ref<Object> other);
    void RewindMatch(Ref<Object> tile);
    void PerformMove();
    void ResolveSwap();
    void UpdateComboGoal() const;
    void CounterDownBoombs() const;
    bool CanAimBoosterAt(int x, int y) const;
    Routine IE_Continue();

    bool drag = false;
    float dragTime = 0;
    Ref<Object> selectedTile;
    /// The dragged piece of the last swap, and the other.
    Ref<Object> lastSelectedTile, lastOtherSelectedTile;
    bool _currentSwapping = false;
    /// Null when the last swap was for a line.
    std::shared_ptr<Combo> combo;
    MatchSpecialCandyGoalType comboType = MatchSpecialCandyGoalType::BoomXBoom;
    bool twoSpecial = false;
    RoutineHandle continuing;

    // BoardProbes.cpp

    /// Whether the swap is a combination, which needs no line.
    static bool DectectSwapSpecialCandy(const Swap& swap);
    int RunLength(CandyColor color, Vec2i from, Vec2i step) const;
    bool StandsInLine(Vec2i cell, Vec2i axis) const;
    bool HasMatchAt(int index) const;
    bool IsPossibleSwap(int indexA, int indexB);
    std::vector<Swap> FindSwaps(size_t enough);
    bool IsPlayable() { return !ExistMatchInGame() && CanSwapInLevel(); }

    // BoardMatching.cpp

    void BeginMove();
    void ResetMatchsInAmove() { matchInAMove.clear(); }
    /// Tells whether the match made or set off a special candy.
    bool ResolveMatch(const Match& match, bool isPlayerMatch);
    void ExplodeScored(const Pieces& pieces);
    /// The piece in whose cell the match's special candy appears.
    Ref<Object> CreationPiece(const Match& match, CreatSpecialType createType, bool isPlayerMatch) const;
    void MergeIntoSpecial(const Match& match, CreatSpecialType createType, Vec2i cell);
    Routine MergeSpecialCandyRoutine(Pieces moveTiles, Vec2i creatPos, CreatSpecialType createType, CandyColor color);
    Ref<Object> CreateSpecialCandy(CreatSpecialType createType, CandyColor color, int x, int y);
    Ref<Object> CreateStriped(CandyColor color, int x, int y, StripeDirection direction);
    Ref<Object> CreateWrappedTile(CandyColor color, int x, int y);
    void CountCascade(bool isPlayerMatch);

    int consecutiveCascades = 0;
    std::map<CandyColor, int> matchInAMove;

    // BoardColorBomb.cpp

    void IgniteBoom(Ref<Object> boom, BoomActiveType activeType);
    Pieces GetTilesWithColor(CandyColor color) const;
    void ShootBolt(const std::shared_ptr<Firing>& firing, Ref<Object> target);
    void ArrowMoveDone(Firing& firing, Ref<Object> activeCandy);
    Ref<Object> GetStripedByBoom(CandyColor color, int x, int y);
    Ref<Object> CreateWrappedByBoom(CandyColor color, int x, int y);
    void SetNullBoomInboard(Ref<Object> boom) { TakeOffGrid(boom); }
    void ExplosiotionBoom(Ref<Object> boom);

    Pieces activingBooms;

    // BoardExplosions.cpp

    void ExploseCandy(const Pieces& candies);
    /// A direct hit is one on the cell where the blast began.
    void HitPiece(Ref<Object> piece, bool hitsSurroundings, bool isDirectHit);
    void SetOffColorBomb(Ref<Object> bomb);
    /// Hits a rocket or a bee house, and tells whether the piece is one.
    static bool DamageFiringBlock(Ref<Object> piece);
    void CatchMonkey(Ref<Object> piece);

    // BoardRouting.cpp; each `FlyTo` tells whether its target takes the piece

    void Fly(Ref<Object> flyer, Vec2 target, CallBack arrive, float scale = 1, Ref<Object> hole = {});
    void Count(Ref<Object> piece);
    void CountAtOnce(Ref<Object> piece);
    void CountArrival(Ref<Object> piece);
    bool FlyToTarget(Ref<Object> piece, bool isDirectHit);
    bool FlyToClassicBoss(Ref<Object> piece);
    bool FlyToParrot(Ref<Object> piece);
    bool FlyToDuelist(Ref<Object> piece);
    bool FlyToFrog(Ref<Object> piece);
    bool FlyToAxeBoss(Ref<Object> piece);
    bool FlyToGoalWidget(Ref<Object> piece);
    void ScoreForPlayer();
    void ScoreForOpponent();
    Ref<GoalUiElement> GetCollectGoalUiElement(Ref<Object> piece) const;
    Ref<GoalUiElement> GetBugGoalEmelentUI() const;

    // BoardLayers.cpp

    static bool isBiscuitElement(ElementType element) { return ElementTypeExtension::IsBiscuit(element); }
    bool existBiscuit() const { return GetBiscuitNumberInGame() > 0; }
    bool isIceTile(int index) const { return ElementTypeExtension::IsIce(level->tiles.at(index)->aboveElement); }
    bool ContainIce() const { return GetIceNumberInGame() > 0; }
    void ResetLevelDataForElement();
    Ref<Object> CreateLayer(ElementType layer, int index) const;
    void WearDown(ElementType& layer, Ref<Object>& picture, int index);
    void ShowLayerBreak(int index, Ref<Object> effect, int points, std::string_view sound);
    void DestroyAboveElement(int index, LevelTile& cell);
    void DestroyBelowElement(int index, LevelTile& cell);
    void BreakIce(int index);
    bool isExposeTeddy(const TeddyLevelStore& teddy) const;
    void CollectExposedTeddies();
    void CollectTeddy(const TeddyLevelStore& teddy, Ref<Object> picture);
    void CompleteCollectAllTeddies();
    /// All that a destroyed piece does to its own cell and to those beside it.
    void CheckForDestroyNeightBoor(Ref<Object> tile);
    void DestroyNeighBoorIce(Ref<Object> tile);
    void DestroySpecialBlocks(Ref<Object> tile);
    void DestroySpecialBlocksInternal(Ref<Object> tile);
    void HitBug(Ref<Object> piece);
    void BreakChocolate(Ref<Object> piece);
    void CheckChocolateGone();

    /// The picture of each cell's two layers.
    Pieces belowLayers, aboveLayers;
    /// By their places in the level's list.
    std::set<size_t> collectedTeddies;
    /// Those of them that have arrived.
    int collectedTeddyNumber = 0;
    /// A chocolate was destroyed in this move, so none spreads.
    bool explodedChocolate = false;

    // BoardGravity.cpp; a place is a position within a column

    static bool IsEntrance(const TeleportData* end) { return end && end->index % 2 == 0; }
    static bool IsExit(const TeleportData* end) { return end && end->index % 2 == 1; }
    const TeleportData& ExitOf(const TeleportData& entrance) const { return level->teleports.at(entrance.index + 1); }
    const TeleportData* GetTeleportData(int x, int y) const { return level->GetTeleport(GetIndex(x, y)); }
    std::vector<Column> GetColumnVer2() const;
    void CheckAddColumn(std::vector<Column>& cols, int i, int j) const;
    void GetColumn(int x, int y, Column& column) const;
    bool CanFall(Ref<Object> tileGo) const;
    bool IsGoingInCircles(Ref<Object> tile) const;
    bool CanPlaceCandy(int x, int y) const;
    bool CanSpawn(Vec2i first) const { return first.y == GetTopTileY(first.x); }
    /// Where a piece comes to rest that falls into the place `start`; nothing when that is taken.
    std::optional<size_t> FindBottom(const Column& column, size_t start) const;
    int GetFillCandyNumber(const Column& column) const;
    bool isStraightFallingComplete() const;
    Routine FallingRoutine();
    void GravityToCols();
    void ApplyGravityToCol(const Column& column);
    void RefillColumn(const Column& column);
    Tween FallAlong(const Column& column, Ref<Object> tile, size_t from, size_t to);
    Tween FallTile(Ref<Object> tile, int endX, int endY);
    Tween FallThroughPortals(Ref<Object> tile, const std::vector<TeleportData>& entrances);
    void ApplyGravityRoiCheo();
    void RoiCheo(int row, int col, Ref<Object> tile);
    bool IsNeedCollectable() const;
    bool isNeedMakeMoreMonkey() const;
    void CreateSpecialItem();
    Ref<Object> CreateNewFallingTile(int x, int y);
    Ref<Object> DrawNewPiece(int x, int y);
    Ref<Object> CreateTile(int x, int y, bool createCollectable);
    Ref<Object> CreateTileMonkey(int x, int y, CandyColor candyColor, bool usingSwitch);

    std::vector<Column> fallingColumns;
    /// The straight falls and the diagonal slides that the current pass waits for.
    std::vector<Tween> straigtingFallingTween, cheosTween;
    /// The columns that have had their slide in this pass.
    std::set<int> roiCheoLane;
    /// A piece once for each portal it has passed in this fall.
    Pieces portalTrips;
    /// One entry for each bring-down item and monkey that the goals still need.
    std::vector<CollectableType> eligibleCollectables;
    std::vector<CandyColor> monkeys;
    /// Whether one of them is to drop in during this fall, and in which column.
    bool needCollectable = false, needMonkey = false;
    int randomCollectablRow = 0, randomMonkeyRow = 0;

    // BoardSettle.cpp

    Routine ApplyGravityAsync(float delay);
    /// Costs no frame when there is nothing to wait for.
    static Routine While(std::function<bool()> condition);
    Routine RunStep(Routine step);
    Routine UntilCalm();
    Routine UntilFlightsLanded();
    /// These two tell whether another settle will take over.
    bool StartCascade();
    bool RestartIfUnsettled();
    void AdvanceShapeGoal();
    void WarnOfFewMoves();
    bool FireCounterBombs() const;
    Routine StrikeClassicBoss();
    Routine EndTurn();
    void SetJustMoveTiles() const;
    bool IsSomethingFiring() const;
    bool IsAnyPieceFalling() const;
    bool IsSweepCrossing() const;

    RoutineHandle gravityIE;
    /// The mechanic that is playing; it outlives the settle that started it.
    RoutineHandle turnStep;
    bool moveWarninged = false;

    // BoardTurnMechanics.cpp

    Routine RunMoveMechanics();
    bool CheckCollectables();
    void BringDown(Ref<Object> tile, Ref<Object> exitArrow);
    void CollectableTile(Ref<Object> tile);
    bool ExpandChocolate();
    Ref<Object> CreateChocolate(int x, int y);
    Pieces GetMonkeyInGame() const;
    Routine MoveMonkeys();
    bool CanPlaceMonkey(int x, int y) const;
    Ref<Object> PieceInMonkeysWay(Ref<Object> monkey) const;
    Routine IEMoveMonkey(Ref<Object> monkey);
    void VanishAndReappear(Ref<Object> piece) const;
    Routine MoveFloors();

    // BoardOpponents.cpp

    void ResetLevelDataBoss();
    void ResetLevelDataNewBoss1();
    void ResetLevelDataNewBoss2();
    void ResetLevelDataPvpBoss();
    void CheckKilledBoss();
    Routine AxeBossTurn();
    void RestAxeBoss() const;
    Routine ParrotTurn();
    Routine PassDuelTurn();
    void HandTurnToPlayer();
    void LoseDuel();
    Routine pvpBossMatch();
    void PutOpponentPointerAway();

    // BoardLevelEnd.cpp

    Routine PlayBonusRound();
    Routine OpenBonusRound();
    Routine FruitParty();
    Routine AwardSpecialCandiesAsync();
    void SendAwardTo(Ref<Object> candy);
    void TurnIntoAward(Ref<Object> piece);
    Pieces GetListSpecialTiles() const;
    void ActiveASpecialCandy(const Pieces& specialTiles);
    void SendLastCarOff() const;

    bool currentlyAwarding = false;
    /// Bonus moves that have landed or been scored.
    int awardCount = 0;
    bool isShowWinPopup = false;

    // BoardHint.cpp, BoardShuffle.cpp, BoardDiagnostics.cpp

    Pieces LineMadeBy(const Swap& swap);
    Pieces GetTilesToHighlight(Ref<Object> tile, int x, int y) const;
    bool IsShuffle();
    Routine RegenerateLevel(float delay);
    void DealNewColors();
    void EndShuffle();
    void LogFallingColumns() const;

    Pieces suggestedMatch;
    RoutineHandle shuffle;
    Ref<Popup> shuffleNotice;
};

} // namespace Cordale::Game::Common
