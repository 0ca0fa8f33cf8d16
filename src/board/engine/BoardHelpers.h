#pragma once

// Small things that the board's source files all need. Nothing outside this folder includes it.

#include "board/engine/GameBoard.h"
#include "board/model/factories/FxPool.h"
#include "board/model/factories/TilePool.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/Candy.h"
#include "foundation/ObjectPool.h"
#include "foundation/RandomPicks.h"
#include "foundation/Utils.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/core/Log.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace BoardHelpers {

using ElementTypeExtension::IsBiscuit;
using ElementTypeExtension::IsIce;
using ElementTypeExtension::IsNone;
using ElementTypeExtension::IsPrison;
using FruitExtensionUtil::DePool;

inline void Sound(std::string_view name) { SoundPlayer::Instance->PlayOneShot(name); }

/// These two do nothing for an object that lacks the component.
void Trigger(Ref<Object> piece, std::string_view trigger);
void SetDrawingOrder(Ref<Object> piece, int order);

/// Ends whatever fall, slide or wave a piece is in, so that it can be sent somewhere else.
void StopMotion(Ref<Object> piece);

/// Destroys an object of the last play that no pool will take back. It may be empty.
void Discard(Ref<Object> leftover);

inline Vec2i CellOf(Ref<Object> piece) {
    const Ref<Tile> tile = piece->Get<Tile>();
    return {tile->x, tile->y};
}

inline const char* Spelled(bool value) { return value ? "True" : "False"; }

} // namespace BoardHelpers
