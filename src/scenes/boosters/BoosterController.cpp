/*
 * Carries out the shovel, the bulldozer, the blender and the extra moves. The first three pass
 * through `Begin`, which claims `usingBooster`, and they give it back when their effect is over.
 * Shovel and blender only start an animation; its event then starts the routine that clears the
 * cells. The bulldozer is a tween whose updates watch for the end of the row. Each of these three
 * ends by checking for a win and applying gravity, while extra moves only add to the counter.
 */
#include "scenes/boosters/BoosterController.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/ColorBomb.h"
#include "foundation/Utils.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/animation/Rig.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/draw/Renderers.h"
#include "scenes/GameScene.h"
#include "scenes/hud/GameUi.h"

#include <algorithm>

namespace {

constexpr int SHOVELED_PIECE_ORDER = 10000;
constexpr float SETTLE_AFTER_SHOVEL = 0.3f;
constexpr float SETTLE_AFTER_BLENDER = 0.5f;
constexpr float LEAST_SWING = 1, WIDEST_SWING = 3;

/// How far from the middle of the screen a row's cells end, on the side that `direction` (1 or -1) points to.
float FarEdgeOfRow(Ref<GameBoard> board, int row, float direction) {
    // Starting from 0 means that a row with cells only on the other side ends half a tile past the
    // middle. With cells at -2, 0 and 2 and a direction of -1, the products are 2, 0 and -2, so
    // the edge is 2 plus half a tile.
    float edge = 0;
    for (int x = 0; x < board->level->width; ++x) {
        if (!board->IsHole(x, row)) edge = std::max(edge, board->GetTilePosition(x, row).x * direction);
    }
    return edge + GameBoard::TILE_SIZE / 2;
}

void BlendCell(Ref<GameBoard> board, Vec2i cell) {
    const Ref<Object> piece = board->GetTile(cell.x, cell.y);
    Utils::MarkExplodeBySpecial(piece);
    // Tested before ice, so a colour bomb takes the non-recursive way even if it is an ice element
    // too.
    if (piece && piece->Has<ColorBomb>()) {
        board->ExplodeTileNonRecursive(piece);
    } else if (piece && board->IsContainIceElement(piece)) {
        board->DestroyIceElement(piece);
    } else {
        board->ExplodeTile(cell.x, cell.y, false);
    }
}

} // namespace

void BoosterController::OnFirstRun() {
    shovelSkeletonAnimation->ExpectEvent(shovelAnimation, shovelBreakEvent);
    twisterSkeletonAnimation->ExpectEvent(twistAnimationName,
                                          twisterSkeletonAnimation->Get<SpinEventUtil>()->GetEventName());
    shovelSkeletonAnimation->onEvent.Subscribe(this, [this](const std::string& event) {
        if (event == shovelBreakEvent) Start(BreakShovelCell(GameScene::Instance->gameBoard));
    });
    twisterSkeletonAnimation->onEvent.Subscribe(this, [this](const std::string& event) {
        if (event == twisterSkeletonAnimation->Get<SpinEventUtil>()->GetEventName()) {
            Start(ClearSpiral(GameScene::Instance->gameBoard));
        }
    });
}

void BoosterController::Cancel() {
    // A routine left waiting would go on after the restart, clearing cells or resetting
    // `usingBooster` under a later booster.
    StopAllRoutines();
    for (const Tween& flight : std::exchange(moveFlights, {})) flight.Kill();
    ParkBulldozer();
    shovelSkeletonAnimation->object->SetActive(false);
    twisterSkeletonAnimation->object->SetActive(false);
    usingBooster = usingBulldozer = false;
}

void BoosterController::CheckWin() {
    const Ref<GameScene> scene = GameScene::Instance;
    scene->gameUi->UpdateGoals(scene->gameBoard->gameState);
    scene->CheckEndGame();
}

bool BoosterController::CanExplode(Ref<GameBoard> board, int x, int y) {
    const LevelTile* cell = board->GetLevelTile(x, y);
    // The position must lie on the board, because the cell is read straight away; `ClearSpiral`
    // asks `IsValidPosition` first.
    if (cell->aboveElement != ElementType::None || cell->belowElement != ElementType::None) return true;
    const Ref<Object> piece = board->GetTile(x, y);
    return piece && piece->Get<Tile>()->destructable;
}

bool BoosterController::Begin(Ref<GameBoard> board, const char* sound) {
    // Refuses before anything is changed, so a booster called during another one leaves no trace,
    // not even its sound.
    if (usingBooster) return false;
    usingBooster = true;
    board->MatchByPlayer = false;
    SoundPlayer::Instance->PlayOneShot(sound);
    return true;
}

// The shovel

void BoosterController::Shovel(Ref<GameBoard> board, int x, int y) {
    if (!Begin(board, SoundName::ShovelUse)) return;
    // Kept in members because the animation's event, which breaks the cell later, carries only a
    // name.
    shovelX = x;
    shovelY = y;
    shovelSkeletonAnimation->object->SetActive(true);
    shovelSkeletonAnimation->SetPosition(board->GetTilePosition(x, y));
    shovelSkeletonAnimation->Play(shovelAnimation);
    const Ref<Object> shovelTile = board->GetTile(x, y);
    if (const auto picture = shovelTile ? shovelTile->Get<SpriteRenderer>() : nullptr) {
        picture->sorting.SetOrder(SHOVELED_PIECE_ORDER);
    }
}

Routine BoosterController::BreakShovelCell(Ref<GameBoard> board) {
    const Ref<Object> piece = board->GetTile(shovelX, shovelY);
    Utils::MarkExplodeBySpecial(piece);
    if (piece && board->IsContainIceElement(piece)) {
        board->DestroyIceElement(piece);
    } else {
        board->ExplodeTile(shovelX, shovelY, true);
    }
    CheckWin();
    // The flag stays set through this pause, so no other booster can start before gravity is
    // applied.
    co_await Seconds(SETTLE_AFTER_SHOVEL);
    usingBooster = false;
    board->ApplyGravity(0);
}

// The bulldozer

void BoosterController::Bulldozer(Ref<GameBoard> board, int x, int y) {
    if (!Begin(board, SoundName::BulldozerUse)) return;
    usingBulldozer = true;
    // The side nearer the chosen column, with the middle counted as left. With a width of 9, 9 / 2
    // is 4, so columns 0 to 4 are entered from the left and 5 to 8 from the right.
    const bool fromLeft = board->level->width / 2 >= x;
    const float direction = fromLeft ? 1 : -1;
    const float farEdge = FarEdgeOfRow(board, y, direction);

    // Switched off while it is placed, or its jump from the end of the last drive would clear cells on the way.
    ParkBulldozer();
    const Ref<Object> vehicle = bulldozerSkeletonAnimation->object->Parent();
    vehicle->SetScale({-direction, 1});
    vehicle->SetPosition({-direction * bullozerDistance, board->GetTilePosition(x, y).y});
    vehicle->SetActive(true);

    const auto finishPastTheRow = [this, board, direction, farEdge] {
        // Multiplying by the direction lets one comparison serve both ways: driving left with an
        // edge of 5.5, position -6 gives 6 and the row is done. Clearing `usingBulldozer` makes
        // this happen once, though updates go on while the vehicle drives out.
        if (!usingBulldozer || bulldozerSkeletonAnimation->Position().x * direction <= farEdge) return;
        usingBulldozer = usingBooster = false;
        board->ApplyGravity(0);
        CheckWin();
    };
    Tweens::MoveX(vehicle, direction * bullozerDistance, bulldozerDuration)
        .SetEase(Ease::OutCubic)
        .OnUpdate(this, finishPastTheRow)
        .OnComplete(this, [this] { ParkBulldozer(); });
}

void BoosterController::ParkBulldozer() {
    const Ref<Object> vehicle = bulldozerSkeletonAnimation->object->Parent();
    // The last drive may still be running when a new one begins, since the booster is released at
    // the row's edge and not at the tween's end.
    Tweens::KillAll(vehicle);
    vehicle->SetActive(false);
}

// The blender

void BoosterController::MiniTwister(Ref<GameBoard> board) {
    if (!Begin(board, SoundName::MiniTwisterUse)) return;
    twisterSkeletonAnimation->SetPosition(Vec2(0));
    twisterSkeletonAnimation->object->SetActive(true);
    twisterSkeletonAnimation->Play(twistAnimationName);
}

Routine BoosterController::ClearSpiral(Ref<GameBoard> board) {
    // On a 9 by 9 board this is column 3, row 4. On a board one column wide, 1 / 2 - 1 would be -1
    // and is raised to 0.
    Vec2i cell{std::max(board->level->width / 2 - 1, 0), board->level->height / 2};
    Utils::MarkExplodeBySpecial(board->GetTile(cell.x, cell.y));
    board->ExplodeTile(cell.x, cell.y, false);
    co_await Seconds(TwistRateDuration);

    for (const TwistData::Point step : twistData.points) {
        // Added even when it leads off the board: each step counts from the one before, so leaving
        // one out would shift the rest of the way.
        cell += Vec2i(step.x, step.y);
        if (!board->IsValidPosition(cell.x, cell.y)) continue;
        // Asked before the blending, which may remove the very thing it looks for. Cells with
        // nothing to break cost no pause.
        const bool breaksSomething = CanExplode(board, cell.x, cell.y);
        BlendCell(board, cell);
        if (breaksSomething) co_await Seconds(TwistRateDuration);
    }

    CheckWin();
    co_await Seconds(SETTLE_AFTER_BLENDER);
    usingBooster = false;
    if (!board->isFalling) board->ApplyGravity(0);
}

// Extra moves

void BoosterController::ExtraMoves() {
    Log::Info("Add Extra move");
    Start(FlyMoves(PuzzleMatchManager::Instance->gameConfig.numExtraMoves));
}

Routine BoosterController::FlyMoves(int moveNumber) {
    // Set without `Begin`, so extra moves are not refused while another booster is playing.
    usingBooster = true;
    SoundPlayer::Instance->PlayOneShot(SoundName::MoreMovesUse);
    for (int i = 0; i < moveNumber; ++i) {
        const Ref<Object> icon = FxPool::Show(FxPool::Instance->movePool, appearMovePos->Position());
        // Each flight holds its own icon and adds a single move, so the counter rises with every
        // landing.
        const auto addMove = [icon] {
            FruitExtensionUtil::DePool(icon);
            SoundPlayer::Instance->PlayOneShot(SoundName::BoardDamp);
            GameBoard::Instance->AddOneMove();
        };
        moveFlights.push_back(MoveToPosition(icon, boardMovePos->Position(), moveDuration, addMove, moveEase));
        // With the default values a flight of 0.3 seconds lands before the next one leaves at
        // 0.35.
        co_await Seconds(spawnRate);
    }
    while (!moveFlights.empty() && moveFlights.back().IsActive()) co_await NextFrame();
    // Waiting for the last flight is enough, as it left last and all take equally long.
    moveFlights.clear();
    usingBooster = false;
}

Tween BoosterController::MoveToPosition(Ref<Object> t, Vec2 endPos, float duration, CallBack complete, Ease ease) {
    // The halfway point, pushed 1 to 3 units to the right. From (0, 0) to (4, 6) with a swing of
    // 2, the middle (2, 3) becomes a bend at (4, 3).
    const Vec2 bend = Lerp(t->Position(), endPos, 0.5f) + Vec2(Random::Range(LEAST_SWING, WIDEST_SWING), 0);
    return Tweens::Path(t, {bend, endPos}, duration).SetEase(ease).OnComplete(this, std::move(complete));
}
