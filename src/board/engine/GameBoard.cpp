// The board's life, its grid and its counters.

#include "board/engine/BoardHelpers.h"

#include "board/model/elements/MoveFloorBoard.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/Chocolate.h"
#include "foundation/FileUtils.h"
#include "modes/boss/NewBoss2Move.h"
#include "modes/duel/PvpTargetBoard.h"
#include "modes/snail/Snail.h"
#include "scenes/GameScene.h"
#include "scenes/hud/GameUi.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// A null factory is accepted and leaves nothing to do. The tweens must be killed before the pool
// is reset, while their objects are still listed as its children.
void ReturnEverything(Ref<Component> factory) {
    if (!factory) return;
    for (const Ref<ObjectPool> pool : factory->object->AllInChildren<ObjectPool>()) {
        // Tweens survive being switched off, and their callbacks would reach into the next play.
        for (const Ref<Object> instance : pool->object->Children()) Tweens::KillAll(instance);
        pool->Reset();
    }
}

} // namespace

// Only prepares the board: the level is loaded and the grid gets one empty entry per cell. The
// pieces are made later by LoadLevelObjects.
void GameBoard::OnCreate() {
    Instance = this;
    CheckShowBannerForTutorialLevel();
    moveFloor = Get<MoveFloorBoard>();
    fxPool = FxPool::Instance;
    tilePool = TilePool::Instance;
    scoreConfig = PuzzleMatchManager::Instance->scoreConfig;
    gameConfig = PuzzleMatchManager::Instance->gameConfig;
    level = FileUtils::LoadLevelFile(PuzzleMatchManager::Instance->lastSelectLevel->id);
    tiles.resize(level->tiles.size());
    gameUi->newBoss2Move->object->SetActive(level->ContainGoal<KillNewBoss2Goal>());
    if (!isPvpBoss()) PvpTargetBoard::Instance->object->SetActive(false);
}

void GameBoard::ResetPool() const {
    ReturnEverything(tilePool);
    ReturnEverything(fxPool);
}

// BoardWidth and BoardHeight run from the centre of the first tile to the centre of the last, so 9
// columns span 8 tile sizes and their centres lie from -4 to +4 tile sizes around x = 0. Rows
// count downwards while y grows upwards, hence the negative factor. The list has the same order as
// tiles, so one index serves both.
void GameBoard::GetTilePositions() {
    BoardWidth = static_cast<float>(level->width - 1) * TILE_SIZE;
    BoardHeight = static_cast<float>(level->height - 1) * TILE_SIZE;
    const Vec2 topLeft{-BoardWidth / 2, BoardHeight / 2 + boardCenter->Position().y};
    tilePositions.clear();
    for (int index = 0; index < CellCount(); ++index) {
        tilePositions.push_back(topLeft + Vec2(GetPosition(index)) * Vec2(TILE_SIZE, -TILE_SIZE));
    }
}

// Changes the grid alone; the piece's own x and y stay as they were. Use SetFallingTile when both
// must agree.
void GameBoard::SetTile(Ref<Object> tile, int x, int y) {
    if (IsValidPosition(x, y)) tiles[GetIndex(x, y)] = tile;
}

// Writes the cell and the piece's coordinates together, which is what IsOnGrid relies on. The cell
// that the piece came from is not cleared. A null tile empties the target cell.
void GameBoard::SetFallingTile(Ref<Object> tile, int x, int y) {
    if (!IsValidPosition(x, y)) return;
    tiles[GetIndex(x, y)] = tile;
    if (tile) Enlist(tile, x, y);
}

// Gives the piece its board and coordinates but does not put it on the grid; Place or
// SetFallingTile does that.
Ref<Object> GameBoard::Enlist(Ref<Object> tile, int x, int y) {
    const Ref<Tile> piece = tile->Get<Tile>();
    if (!piece) throw std::runtime_error("tile script  null");
    piece->board = this;
    piece->x = x;
    piece->y = y;
    return tile;
}

// Puts the piece on its cell without any animation. A piece already there is overwritten and not
// returned to its pool, so callers remove it first.
Ref<Object> GameBoard::Place(Ref<Object> tile, int x, int y) {
    SetFallingTile(tile, x, y);
    tile->SetPosition(GetTilePosition(x, y));
    return tile;
}

// The test keeps a piece with outdated coordinates from clearing a cell that now belongs to
// another. The piece is not returned to its pool, so it can still fly somewhere.
void GameBoard::TakeOffGrid(Ref<Object> tile) {
    if (IsOnGrid(tile)) tiles[GetIndexTile(tile)] = nullptr;
    StopMotion(tile);
}

// Throws for a piece that is not on the grid, so removing one twice fails here and does not pool
// it twice.
void GameBoard::RemoveTile(Ref<Object> tile) {
    if (!IsOnGrid(tile)) throw std::runtime_error("tile not in list tiles");
    TakeOffGrid(tile);
    DePool(tile);
}

// Both cells are read before either is written, because the first write changes tileA's
// coordinates. The pictures do not move; the caller sees to that.
void GameBoard::SwapTile(Ref<Object> tileA, Ref<Object> tileB) {
    const Vec2i cellA = CellOf(tileA);
    const Vec2i cellB = CellOf(tileB);
    SetFallingTile(tileA, cellB.x, cellB.y);
    SetFallingTile(tileB, cellA.x, cellA.y);
}

// For a piece without a valid cell the index is -1, and at() throws.
Vec2 GameBoard::HomeOf(Ref<Object> tile) const { return tilePositions.at(GetIndexTile(tile)); }

// Computed from the piece's own coordinates, without a search. A piece that has been taken off
// still yields its last index, so IsOnGrid must be asked whether it is really there.
int GameBoard::GetIndexTile(Ref<Object> tile) const {
    const Ref<Tile> piece = PartOf<Tile>(tile);
    return piece && IsValidPosition(piece->x, piece->y) ? GetIndex(piece->x, piece->y) : -1;
}

bool GameBoard::IsOnGrid(Ref<Object> tile) const {
    const int index = GetIndexTile(tile);
    return index >= 0 && tiles[index] == tile;
}

LevelTile* GameBoard::GetLevelTile(int x, int y) const {
    if (!IsValidPosition(x, y)) throw std::runtime_error(" not valid position");
    return level->tiles[GetIndex(x, y)].get();
}

// Returns null where the overload with coordinates throws.
LevelTile* GameBoard::GetLevelTile(Ref<Object> tile) const {
    const int index = GetIndexTile(tile);
    return index < 0 ? nullptr : level->tiles[index].get();
}

// The order is left, right, below, above. Entries can be null at an edge or an empty cell, so
// callers must test them.
std::array<Ref<Object>, 4> GameBoard::GetNeightBourTiles(int x, int y) const {
    return {GetTile(x - 1, y), GetTile(x + 1, y), GetTile(x, y + 1), GetTile(x, y - 1)};
}

GameBoard::Pieces GameBoard::GetHorizontalTiles(int y) const {
    return PiecesWhere([y](Ref<Object> tile) { return CellOf(tile).y == y; });
}

GameBoard::Pieces GameBoard::GetVerticalTiles(int x) const {
    return PiecesWhere([x](Ref<Object> tile) { return CellOf(tile).x == x; });
}

// The result is a copy in grid order, so callers may remove or replace pieces while they walk
// through it.
GameBoard::Pieces GameBoard::PiecesWhere(const std::function<bool(Ref<Object>)>& test) const {
    Pieces found;
    for (const Ref<Object> tile : tiles) {
        if (tile && test(tile)) found.push_back(tile);
    }
    return found;
}

bool GameBoard::isContainIce(int x, int y) const {
    if (!IsValidPosition(x, y)) throw std::runtime_error("Faill position input for check ice");
    return IsIce(level->tiles[GetIndex(x, y)]->aboveElement);
}

bool GameBoard::IsContainIceElement(Ref<Object> tile) const {
    const LevelTile* cell = GetLevelTile(tile);
    return cell && IsIce(cell->aboveElement);
}

bool GameBoard::isPrison(int index) const { return IsPrison(level->tiles.at(index)->aboveElement); }

bool GameBoard::HoldsPieceFast(int index) const {
    const ElementType above = level->tiles.at(index)->aboveElement;
    return IsIce(above) || IsPrison(above);
}

bool GameBoard::CanSwap(Ref<Object> tile) const {
    const Ref<Tile> piece = PartOf<Tile>(tile);
    return piece && piece->CanSwap() && !HoldsPieceFast(GetIndex(piece->x, piece->y));
}

// Gives -1 for a column made only of holes, as GetBottomTileY does when its loop runs past the
// top.
int GameBoard::GetTopTileY(int col) const {
    for (int y = 0; y < level->height; ++y) {
        if (!IsHole(col, y)) return y;
    }
    return -1;
}

int GameBoard::GetBottomTileY(int col) const {
    int y = level->height - 1;
    while (y >= 0 && IsHole(col, y)) --y;
    return y;
}

// Measures from the first tile to the last, so holes between them count. In a row 9 wide with
// holes at 0, 1 and 8, first is 2 and last is 7, which gives 6 tiles. A row of holes alone gives
// the full width.
float GameBoard::GetWidthBoard(int row) const {
    int first = 0;
    int last = level->width - 1;
    while (first <= last && IsHole(first, row)) ++first;
    while (last >= first && IsHole(last, row)) --last;
    return static_cast<float>(first <= last ? last - first + 1 : level->width) * TILE_SIZE;
}

int GameBoard::GetTeddyNumberInGame() const { return static_cast<int>(level->teddies.size()) - collectedTeddyNumber; }

// Biscuits and ice are marks on the level's cells, so they are counted there, while snails and
// chocolate are pieces and are counted on the grid.
int GameBoard::GetBiscuitNumberInGame() const {
    return static_cast<int>(std::count_if(level->tiles.begin(), level->tiles.end(),
                                          [](const auto& cell) { return isBiscuitElement(cell->belowElement); }));
}

int GameBoard::GetIceNumberInGame() const {
    return static_cast<int>(std::count_if(level->tiles.begin(), level->tiles.end(),
                                          [](const auto& cell) { return IsIce(cell->aboveElement); }));
}

int GameBoard::GetSnailInGame() const { return static_cast<int>(AllOnGrid<Snail>().size()); }

int GameBoard::GetChocolateNumberInGame() const { return static_cast<int>(AllOnGrid<Chocolate>().size()); }

void GameBoard::UpdateScoreNew(int points) {
    if (gameScene->isWinPopupShowed) return;
    // The sum is made in 64 bits and then clamped, so a huge score stops at INT_MAX and does not
    // wrap to a negative one.
    gameState.score = static_cast<int>(std::clamp<int64_t>(int64_t{gameState.score} + points, INT_MIN, INT_MAX));
    gameUi->SetScore(gameState.score);
    gameUi->SetProgressBar(gameState.score);
}

void GameBoard::UpdateScoreAt(int score, Vec2 position) {
    // Tested here as well, or the floating number would still appear after the score has stopped
    // counting.
    if (gameScene->isWinPopupShowed) return;
    UpdateScoreNew(score);
    fxPool->FadeTileScore(score, position);
}

// Stops at zero: spending 5 of 3 leaves 0. IsShuffle compares the limit with exactly 0, so it must
// not go below.
void GameBoard::SpentCurrentLimit(int number) {
    currentLimit = std::max(currentLimit - number, 0);
    UpdateLimitText();
}

void GameBoard::AddOneMove() {
    ++currentLimit;
    gameUi->SetLimitWithAnimation(currentLimit);
    // With a move added, the warning may be due again later.
    moveWarninged = false;
}

void GameBoard::UpdateLimitText() { gameUi->SetLimit(currentLimit); }

void GameBoard::RefreshGoals() { gameUi->UpdateGoals(gameState); }

void GameBoard::SetCurrentSwapping(bool swapping) {
    Log::Info(fmt::format("Set current swapping: {}", Spelled(swapping)));
    _currentSwapping = swapping;
}
