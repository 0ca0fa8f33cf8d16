/*
 * Carries out the swap of two special pieces, or of a colour bomb and a candy. The colour bomb
 * pairings hand the work to the board's BoomActive routine and return at once. The others clear or
 * blast cells themselves, add their score at tileB, the centre of the effect, and end with
 * ApplyGravity so that the board settles.
 */
#include "board/model/combos/Combo.h"

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/TileHelper.h"
#include "foundation/Utils.h"
#include "foundation/sound/SoundPlayer.h"
#include "scenes/effects/StripFxMove.h"
#include "scenes/flights/SpecialMovementCollect.h"

namespace Cordale::Game::Common {
namespace {

constexpr float SETTLE_DELAY = 0.5f;

void Play(const char* sound, int times = 1) {
    for (int i = 0; i < times; ++i) SoundPlayer::Instance->PlayOneShot(sound);
}

/// Fires the colour bomb of the pair at the colour of the other piece.
void FireColorBomb(const Combo& combo, Ref<GameBoard> board, GameBoard::BoomActiveType type) {
    // One of the pair must be a colour bomb and the other a Candy: when tileA is not the bomb,
    // tileB is taken for it unchecked, and the colour is read from the other piece.
    const bool bombIsA = TileHelper::isColorBoom(combo.tileA->object);
    const Ref<Tile> bomb = bombIsA ? combo.tileA : combo.tileB;
    const Ref<Candy> candy = (bombIsA ? combo.tileB : combo.tileA).As<Candy>();
    board->Start(board->BoomActive(bomb->object, type, candy->color));
}

} // namespace

// Only the sound that the plain and wrapped pairings share; it clears nothing and restarts no
// settle.
void ColorBombCombo::Resolve(Ref<GameBoard> /*board*/, const Grid& /*tiles*/, Ref<FxPool> /*fxPool*/) {
    Play(SoundName::ActiveBoom);
}

void ColorBombWithCandyCombo::Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) {
    ColorBombCombo::Resolve(board, tiles, fxPool);
    FireColorBomb(*this, board, GameBoard::BoomActiveType::Candy);
}

void ColorBombWithStripedCandyCombo::Resolve(Ref<GameBoard> board, const Grid& /*tiles*/, Ref<FxPool> /*fxPool*/) {
    FireColorBomb(*this, board, GameBoard::BoomActiveType::Striped);
}

void ColorBombWithWrappedCandyCombo::Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) {
    ColorBombCombo::Resolve(board, tiles, fxPool);
    FireColorBomb(*this, board, GameBoard::BoomActiveType::Wrapped);
}

void TwoColorBombCombo::Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) {
    // Walks a copy, because exploding pieces changes the board's grid while the loop runs. Pieces
    // that are neither candies nor colour bombs are passed over.
    for (const Ref<Object> piece : Grid(tiles)) {
        if (!TileHelper::isCandy(piece) && !TileHelper::isColorBoom(piece)) continue;
        Utils::MarkExplodeBySpecial(piece);
        board->ExplodeTileNonRecursive(piece);
    }
    Play(SoundName::BoomXBoom);
    board->UpdateScoreAt(board->scoreConfig.COMBO_BOOM_WITH_BOOM, tileB->Position());
    FxPool::Show(fxPool->BomxBomPool, Lerp(tileA->Position(), tileB->Position(), 0.5f));
    board->ApplyGravity(SETTLE_DELAY);
}

void TwoStripedCandyCombo::Resolve(Ref<GameBoard> board, const Grid& /*tiles*/, Ref<FxPool> /*fxPool*/) {
    for (const Ref<Tile> tile : {tileA, tileB}) {
        // RemoveTile throws for a piece that is off the grid, hence the test. Removing the pair
        // instead of exploding it leaves the two sweeps below as the only blast.
        if (board->IsOnGrid(tile->object)) board->RemoveTile(tile->object);
    }
    for (const StripeDirection direction : {StripeDirection::Horizontal, StripeDirection::Vertical}) {
        StripFxMove::Launch(board, direction, {tileB->x, tileB->y},
                            board->scoreConfig.COMBO_STRIPED_WITH_STRIPED_DAMAGE);
    }
    board->ApplyGravity(SETTLE_DELAY);
    Play(SoundName::ActiveStriped, 2);
    board->UpdateScoreAt(board->scoreConfig.COMBO_STRIPED_WITH_STRIPED, tileB->Position());
    for (const Ref<Tile> tile : {tileA, tileB}) {
        SpecialMovementCollect::Instance->MoveCommonSpecialCandy(tile->Position(), ComonSpecialCandyType::Striped);
    }
}

void TwoWrappedCandyCombo::Resolve(Ref<GameBoard> board, const Grid& /*tiles*/, Ref<FxPool> fxPool) {
    constexpr int REACH = 2;
    // Keeps its own copy of the centre, so later changes to tileB cannot shift the area. Around
    // (4, 4) it visits columns 2 to 6 and rows 2 to 6, 25 cells; near an edge it also visits
    // places outside the grid, where GetTile gives an empty reference.
    const auto forEachCell = [center = Vec2i(tileB->x, tileB->y)](const auto& visit) {
        for (int y = center.y - REACH; y <= center.y + REACH; ++y) {
            for (int x = center.x - REACH; x <= center.x + REACH; ++x) visit(x, y);
        }
    };
    const int damage = board->scoreConfig.COMBO_WRAPPED_WITH_WRAPPED_DAMAGE;
    // Damage is dealt over the whole area before anything explodes, since the explosions of the
    // second pass can empty cells not yet visited.
    forEachCell([&](int x, int y) { Candy::TakeByBlast(board->GetTile(x, y), damage); });
    forEachCell([&](int x, int y) { board->ExplodeTile(x, y, true); });

    FxPool::Show(fxPool->wrappedCandyExplosion, tileB->Position());
    Play(SoundName::ActiveWrapped, 2);
    board->UpdateScoreAt(board->scoreConfig.COMBO_WRAPPED_WITH_WRAPPED, tileB->Position());
    board->ApplyGravity(SETTLE_DELAY);
}

void WrappedWithStripedCandyCombo::Resolve(Ref<GameBoard> board, const Grid& /*tiles*/, Ref<FxPool> /*fxPool*/) {
    const Vec2i center{tileB->x, tileB->y};
    board->ExplodeTileNonRecursive(tileA->object);
    board->ExplodeTileNonRecursive(tileB->object);

    // Steps at right angles to the sweep, giving three parallel lines. From (3, 5), vertical
    // sweeps start in columns 2, 3 and 4, horizontal ones in rows 4, 5 and 6. In column 0 the
    // vertical start at -1 is skipped, leaving two.
    const Vec2i across = direction == StripeDirection::Vertical ? Vec2i(1, 0) : Vec2i(0, 1);
    for (const Vec2i cell : {center - across, center, center + across}) {
        if (!board->IsValidPosition(cell.x, cell.y)) continue;
        StripFxMove::Launch(board, direction, cell, board->scoreConfig.COMBO_STRIPED_WITH_WRAPPED_DAMAGE);
    }
    Play(SoundName::BoomBigLine);
    board->UpdateScoreAt(board->scoreConfig.COMBO_STRIPED_WITH_WRAPPED, tileB->Position());
    board->ApplyGravity(SETTLE_DELAY);
}

} // namespace Cordale::Game::Common
