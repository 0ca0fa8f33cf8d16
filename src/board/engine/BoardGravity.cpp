// Falling: straight along the falling columns, through portals and diagonally, with new pieces from the top.

#include "board/engine/BoardHelpers.h"

#include "board/model/elements/Teleport.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/Rocket.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// Lets pieces fall in repeated passes until none can move and no column can be refilled. A pass of
// FallingRoutine drops pieces along the falling columns, adds new ones at the top, waits, then
// slides resting pieces diagonally and waits again. The grid is updated when a move is planned and
// the tween only catches up with it, so the planning of later moves sees where pieces will end. A
// falling column is a path of cells that may lead through portals. The passes share the tween
// lists and portalTrips, which keeps a piece from circling for ever.
constexpr float FALLING_TIME = 0.1f;
constexpr Ease FallingEASE = Ease::Linear;
constexpr float WAITTING_COMPLETEFALLING = 0.1f;
constexpr int DROPPED_ROCKET_HEALTH = 3;
// Up is positive y in world space, while row numbers grow downwards.
constexpr Vec2 ONE_CELL_UP{0, GameBoard::TILE_SIZE};
/// How many more portals than the level has a piece may pass in one fall.
constexpr int SPARE_PORTAL_TRIPS = 2;

// Time grows with distance, so all falls have the same speed: a distance of 2 takes 0.1 seconds, a
// distance of 4 takes 0.2.
float CaculateFallingTime(Vec2 start, Vec2 end) { return glm::distance(start, end) * FALLING_TIME / 2; }

Tween FallLeg(Ref<Object> tile, Vec2 start, Vec2 end) {
    return Tweens::Move(tile, end, CaculateFallingTime(start, end)).SetEase(FallingEASE);
}

/// Takes over from a wave or an earlier fall, but a new piece stays new.
void BeginFall(Ref<Object> tile) {
    const Ref<Tile> piece = tile->Get<Tile>();
    // Read before StopMotion and written back after it, so the flag survives whatever stopping the
    // old motion does to it.
    const bool isNew = piece->firstFalling;
    StopMotion(tile);
    piece->firstFalling = isNew;
    piece->isFalling = true;
}

void EndFallingForTile(Ref<Object> tile) {
    const Ref<Tile> piece = tile->Get<Tile>();
    piece->isFalling = piece->firstFalling = false;
    piece->justMoved = true;
    Trigger(tile, "Land");
}

bool AllTwenFinished(const std::vector<Tween>& tweens) {
    // An empty list counts as finished, so a pass that moved nothing does not wait.
    return std::none_of(tweens.begin(), tweens.end(), [](const Tween& tween) { return tween.IsPlaying(); });
}

bool Holds(const GameBoard::Column& column, Vec2i cell) {
    return std::find(column.begin(), column.end(), cell) != column.end();
}

bool isContainInColumns(Vec2i cell, const std::vector<GameBoard::Column>& cols) {
    return std::any_of(cols.begin(), cols.end(), [cell](const auto& column) { return Holds(column, cell); });
}

void OnTeleportHole(Ref<TeleportAnimation> pad) { pad->EmitParticle(); }

void OnTeleportSpawn(Ref<TeleportAnimation> pad) {
    pad->Spawn();
    pad->EmitParticle();
}

// For 30 percent the roll succeeds below 0.3.
bool RollPercent(int percent) { return Random::Value() < static_cast<float>(percent) / 100; }

} // namespace

// The falling columns

std::vector<GameBoard::Column> GameBoard::GetColumnVer2() const {
    // Starts from the tops of the board's columns so that paths are as long as possible. A top
    // cell that is a portal's exit is left out at first, since the path through its entrance
    // should claim it.
    std::vector<Column> cols;
    for (int x = 0; x < level->width; ++x) {
        const int top = GetTopTileY(x);
        if (top >= 0 && !IsExit(GetTeleportData(x, top))) CheckAddColumn(cols, x, top);
    }
    // The second sweep picks up cells that no path has reached yet, such as those below an
    // unbreakable block.
    for (int x = 0; x < level->width; ++x) {
        for (int y = 0; y < level->height; ++y) CheckAddColumn(cols, x, y);
    }
    return cols;
}

void GameBoard::CheckAddColumn(std::vector<Column>& cols, int i, int j) const {
    // Only the starting cell is checked against the other columns. Farther down, a new path may
    // still share cells with an earlier one.
    if (IsHole(i, j) || isContainInColumns({i, j}, cols)) return;
    Column column;
    GetColumn(i, j, column);
    if (!column.empty()) cols.push_back(std::move(column));
}

// Appends the path downwards from (x, y), and calls itself with the exit's cell to go on behind a
// portal. Holes are passed over without ending the path. An unbreakable block ends it, and so does
// a cell that the path already holds, which stops portals that lead back into themselves.
void GameBoard::GetColumn(int x, int y, Column& column) const {
    for (int row = y; row < level->height; ++row) {
        const auto* block = GetLevelTile(x, row)->As<SpecialBlockTile>();
        if ((block && block->type == SpecialBlockType::Unbreakable) || Holds(column, {x, row})) return;
        if (IsHole(x, row)) continue;
        column.emplace_back(x, row);

        const TeleportData* portal = GetTeleportData(x, row);
        // An exit met from above is the last cell of that path, but a path that starts on it goes
        // on. With an exit at row 3 of a plain six-row column, the path from row 0 takes rows 0 to
        // 3, and the one coming through the portal takes rows 3 to 5.
        if (IsExit(portal) && row != y) return;
        if (IsEntrance(portal)) return GetColumn(ExitOf(*portal).x, ExitOf(*portal).y, column);
    }
}

// What can fall and where

bool GameBoard::CanFall(Ref<Object> tileGo) const {
    const Ref<Tile> piece = PartOf<Tile>(tileGo);
    // Null, as for an empty cell, simply cannot fall. A piece whose recorded cell is off the board
    // throws, since the grid lookups that follow need a valid index.
    if (!piece) return false;
    if (!IsValidPosition(piece->x, piece->y)) throw std::runtime_error("Can null Level Tile when tile go exist!");
    return piece->CanFall() && !HoldsPieceFast(GetIndex(piece->x, piece->y)) && !IsGoingInCircles(tileGo);
}

bool GameBoard::IsGoingInCircles(Ref<Object> tile) const {
    // Where nothing refills a portal's column, a piece can slide off the exit's side and back into the entrance for
    // ever. Such a piece rests until the next fall.
    const int allowed = static_cast<int>(level->teleports.size()) / 2 + SPARE_PORTAL_TRIPS;
    // With four portal ends, that is two portals, 4 trips are allowed, and the piece comes to rest
    // once a fifth has been recorded.
    return std::count(portalTrips.begin(), portalTrips.end(), tile) > allowed;
}

bool GameBoard::CanPlaceCandy(int x, int y) const {
    return IsValidPosition(x, y) && !GetTile(x, y) && !IsHole(x, y) && !isContainIce(x, y);
}

// Finds the farthest place that a piece can reach through an unbroken run of free cells from start
// on. The result is a place in the column, not a row. It is empty if the first cell is taken or
// start lies past the end.
std::optional<size_t> GameBoard::FindBottom(const Column& column, size_t start) const {
    std::optional<size_t> bottom;
    for (size_t place = start; place < column.size() && CanPlaceCandy(column[place].x, column[place].y); ++place) {
        bottom = place;
        // A piece can drop into a prison cell but not on through it, so the run ends there.
        if (isPrison(GetIndex(column[place].x, column[place].y))) break;
    }
    return bottom;
}

int GameBoard::GetFillCandyNumber(const Column& column) const {
    const auto bottom = FindBottom(column, 0);
    // Places count from 0, so a run that ends at place 2 needs three pieces.
    return bottom ? static_cast<int>(*bottom) + 1 : 0;
}

bool GameBoard::isStraightFallingComplete() const {
    // The neighbours compared are neighbours on the path, so a drop across a hole or through a
    // portal counts as well.
    const auto canDrop = [this](Vec2i cell, Vec2i next) {
        return CanPlaceCandy(next.x, next.y) && CanFall(GetTile(cell.x, cell.y));
    };
    return std::all_of(fallingColumns.begin(), fallingColumns.end(), [&canDrop](const Column& column) {
        return std::adjacent_find(column.begin(), column.end(), canDrop) == column.end();
    });
}

bool GameBoard::isFallingComplete() const {
    if (!isStraightFallingComplete()) return false;
    for (const Column& column : fallingColumns) {
        // A free head only means more work if the column can spawn. front() needs a column with
        // cells, and CheckAddColumn stores no empty ones.
        if (CanPlaceCandy(column.front().x, column.front().y) && CanSpawn(column.front())) return false;
    }
    for (int index = 0; index < CellCount(); ++index) {
        const Vec2i cell = GetPosition(index);
        // Looks at both lower diagonals, the same cells that RoiCheo tries. Free cells that no
        // piece can reach do not keep the fall going.
        const bool hasRoom = CanPlaceCandy(cell.x - 1, cell.y + 1) || CanPlaceCandy(cell.x + 1, cell.y + 1);
        if (hasRoom && CanFall(tiles[index])) return false;
    }
    return true;
}

// The passes

Routine GameBoard::FallingRoutine() {
    // Trips are counted for one fall, so a piece that was stopped for circling may move again in
    // the next.
    portalTrips.clear();
    needCollectable = IsNeedCollectable();
    needMonkey = isNeedMakeMoreMonkey();
    // Comes before the first pass, because it looks for columns whose top cell is still free.
    CreateSpecialItem();
    do {
        // The waits ask the tweens themselves, as a blast may take a piece out of its fall.
        GravityToCols();
        if (!AllTwenFinished(straigtingFallingTween)) {
            co_await Until([this] { return AllTwenFinished(straigtingFallingTween); });
        }
        // Slides come after the straight falls, so a cell that can be filled from above is not
        // taken from the side. They may open new gaps, hence the loop.
        ApplyGravityRoiCheo();
        co_await Until([this] { return AllTwenFinished(cheosTween); });
    } while (!isFallingComplete());
    co_await Seconds(WAITTING_COMPLETEFALLING);
}

void GameBoard::GravityToCols() {
    straigtingFallingTween.clear();
    for (const Column& column : fallingColumns) ApplyGravityToCol(column);
}

void GameBoard::ApplyGravityToCol(const Column& column) {
    if (column.empty()) throw std::runtime_error("Col with count 0");
    const bool isFed = CanSpawn(column.front());
    // Runs from the lowest piece up, so that each piece finds the ones below already in their new
    // places. With pieces at places 0 and 1 and free cells at 2 and 3, the piece at 1 goes to 3
    // and the piece at 0 then goes to 2.
    for (size_t place = column.size(); place-- > 0;) {
        const auto bottom = FindBottom(column, place + 1);
        const Ref<Object> tile = GetTile(column[place].x, column[place].y);
        if (!bottom || !CanFall(tile)) continue;
        SetTile(nullptr, column[place].x, column[place].y);
        const Tween fall = FallAlong(column, tile, place, *bottom);
        // Only falls in columns that can spawn are waited for before the slides. Other pieces may
        // still be moving then, and ApplyGravityRoiCheo passes over them.
        if (isFed) straigtingFallingTween.push_back(fall);
    }
    if (isFed) RefillColumn(column);
}

void GameBoard::RefillColumn(const Column& column) {
    const Vec2 head = GetTilePosition(column.front().x, column.front().y);
    const int count = GetFillCandyNumber(column);
    // The new pieces queue up above the head and the lowest goes deepest. For two free cells,
    // number 1 starts one cell up and falls to place 1, and number 2 starts two cells up and falls
    // to place 0. Without portals or holes on the way, both cover the same distance and stay in
    // line.
    for (int number = 1; number <= count; ++number) {
        const auto bottom = static_cast<size_t>(count - number);
        const Ref<Object> tile = CreateNewFallingTile(column[bottom].x, column[bottom].y);
        tile->SetPosition(head + ONE_CELL_UP * static_cast<float>(number));
        straigtingFallingTween.push_back(FallAlong(column, tile, 0, bottom));
    }
}

Tween GameBoard::FallAlong(const Column& column, Ref<Object> tile, size_t from, size_t to) {
    // The grid has to change before the tween is made, as FallThroughPortals takes the end of the
    // fall from the piece's new cell.
    SetFallingTile(tile, column[to].x, column[to].y);
    std::vector<TeleportData> entrances;
    // The destination itself is left out, since a piece that comes to rest on an entrance has not
    // gone through it.
    for (size_t place = from; place < to; ++place) {
        const TeleportData* portal = GetTeleportData(column[place].x, column[place].y);
        if (IsEntrance(portal)) entrances.push_back(*portal);
    }
    return entrances.empty() ? FallTile(tile, column[to].x, column[to].y) : FallThroughPortals(tile, entrances);
}

Tween GameBoard::FallTile(Ref<Object> tile, int endX, int endY) {
    if (!tile) throw std::runtime_error("Null tile falling tile");
    BeginFall(tile);
    return FallLeg(tile, tile->Position(), GetTilePosition(endX, endY)).OnComplete(this, [tile] {
        EndFallingForTile(tile);
    });
}

// Chains one leg for each portal and a last one to the piece's cell. Each leg but the last ends
// one cell below the entrance, and the next starts one cell above the exit, so the jump between
// them is made outside both cells.
Tween GameBoard::FallThroughPortals(Ref<Object> tile, const std::vector<TeleportData>& entrances) {
    BeginFall(tile);
    const bool isNew = tile->Get<Tile>()->firstFalling;
    const Sequence fall(tile);
    Vec2 start = tile->Position();
    for (const TeleportData& entrance : entrances) {
        // Recorded when the fall is planned, so CanFall already counts this trip in the next
        // check.
        portalTrips.push_back(tile);
        const TeleportData& exit = ExitOf(entrance);
        const auto entrancePad = GetTeleportTile(entrance)->Get<TeleportAnimation>();
        const auto exitPad = GetTeleportTile(exit)->Get<TeleportAnimation>();
        // For a piece that was already on the board the exit's effect starts together with the
        // fall. For a new piece it waits for the jump.
        if (!isNew) OnTeleportSpawn(exitPad);

        fall.Append(FallLeg(tile, start, GetTilePosition(entrance.x, entrance.y) - ONE_CELL_UP));
        start = GetTilePosition(exit.x, exit.y) + ONE_CELL_UP;
        fall.AppendCallback([=] {
            OnTeleportHole(entrancePad);
            tile->SetPosition(start);
            if (isNew) OnTeleportSpawn(exitPad);
        });
    }
    return fall.Append(FallLeg(tile, start, HomeOf(tile))).OnComplete(this, [tile] { EndFallingForTile(tile); });
}

void GameBoard::ApplyGravityRoiCheo() {
    cheosTween.clear();
    roiCheoLane.clear();
    for (int index = 0; index < CellCount(); ++index) {
        const Ref<Object> tile = tiles[index];
        // A piece that has just slid may turn up again later in this scan, in its new cell. It is
        // falling by then and is skipped, so it slides one step a pass.
        if (!Tile::isTileFalling(tile) && CanFall(tile)) RoiCheo(GetPosition(index).y, GetPosition(index).x, tile);
    }
}

void GameBoard::RoiCheo(int row, int col, Ref<Object> tile) {
    for (const int lane : {col - 1, col + 1}) {
        // The left side is tried first. A lane takes one slide a pass, whatever the row, and
        // because the free cell is tested first, a blocked side does not use up its lane.
        if (!CanPlaceCandy(lane, row + 1) || !roiCheoLane.insert(lane).second) continue;
        SetTile(nullptr, col, row);
        SetFallingTile(tile, lane, row + 1);
        cheosTween.push_back(FallTile(tile, lane, row + 1));
        return;
    }
}

// New pieces

bool GameBoard::IsNeedCollectable() const { return !eligibleCollectables.empty() && AllOnGrid<Collectable>().empty(); }

bool GameBoard::isNeedMakeMoreMonkey() const { return !monkeys.empty() && AllOnGrid<CandyMonkey>().empty(); }

void GameBoard::CreateSpecialItem() {
    std::vector<int> fallingRows;
    // Despite its name, fallingRows holds column numbers, and so do the two picks below.
    for (int x = 0; x < level->width; ++x) {
        if (CanPlaceCandy(x, GetTopTileY(x))) fallingRows.push_back(x);
    }
    if (fallingRows.empty()) return;
    randomMonkeyRow = ExtensionUtil::PickARandom(fallingRows);
    randomCollectablRow = ExtensionUtil::PickARandom(fallingRows);
}

Ref<Object> GameBoard::CreateNewFallingTile(int x, int y) {
    const Ref<Object> tile = Enlist(DrawNewPiece(x, y), x, y);
    // BeginFall keeps this flag through the fall and EndFallingForTile clears it. Until then
    // FallThroughPortals treats the piece as new.
    tile->Get<Tile>()->firstFalling = true;
    return tile;
}

Ref<Object> GameBoard::DrawNewPiece(int x, int y) {
    // A sweep may have caught the last monkey that was wanted since this fall began.
    if (x == randomMonkeyRow && std::exchange(needMonkey, false) && !monkeys.empty()) {
        return CreateTileMonkey(x, y, ExtensionUtil::PickARandom(monkeys), false);
    }
    // The flag is cleared as soon as it is used, so a fall brings in at most one collectable this
    // way. If the monkey was given the same column, it takes the first new piece there and the
    // collectable the next.
    if (x == randomCollectablRow && std::exchange(needCollectable, false)) return CreateTile(x, y, true);

    const bool isRocket = RollPercent(level->spawnRocketPercent);
    const bool isCounterBomb = RollPercent(level->spawnCounterBoomPercent);
    // Both rolls are made for each piece that gets this far, and the rocket wins if both succeed.
    if (isRocket) {
        const Ref<Object> rocket = tilePool->rocketPool->GetObject();
        rocket->Get<Rocket>()->Setup(DROPPED_ROCKET_HEALTH);
        return rocket;
    }
    if (!isCounterBomb) return CreateTile(x, y, false);
    const CandyColor color = ExtensionUtil::PickARandom(PlainColors());
    return CreateCounterBomb(color, Random::Range(level->counterBoomMin, level->counterBoomMax + 1));
}

Ref<Object> GameBoard::CreateTile(int x, int y, bool createCollectable) {
    CandyColor color = GetRandomCandyColor();
    // If no collectable is eligible, an ordinary candy is made instead. A collectable leaves the
    // tutorial's colours untouched.
    if (createCollectable && !eligibleCollectables.empty()) {
        return Enlist(tilePool->GetCollectable(ExtensionUtil::PickARandom(eligibleCollectables)), x, y);
    }
    if (!tutorialMatchCandyColors.empty()) {
        // The tutorial's colours are used up in order, one for each candy, before the random
        // colour applies again.
        color = tutorialMatchCandyColors.front();
        tutorialMatchCandyColors.erase(tutorialMatchCandyColors.begin());
    }
    return Enlist(tilePool->GetCandyPool(color), x, y);
}

Ref<Object> GameBoard::CreateTileMonkey(int x, int y, CandyColor candyColor, bool usingSwitch) {
    return Enlist(usingSwitch ? tilePool->GetMonkeyCandy(candyColor) : tilePool->GetMonkeyCandyNoSwitch(candyColor), x,
                  y);
}

CandyColor GameBoard::GetRandomCandyColor() const { return ExtensionUtil::PickARandom(level->availableColors); }
