/*
 * Ties a floor cell to its board and coordinates and picks the one frame it shows.
 */
#include "board/model/elements/BackGroundTile.h"

#include "platform/core/Log.h"

#include <fmt/core.h>

namespace Cordale::Game::Common {

void BackGroundTile::Setup(Ref<GameBoard> owner, int column, int row) {
    board = owner;
    x = column;
    y = row;
}

void BackGroundTile::SetBorder(int borderNumber, float rotate, bool isSongSong) {
    Log::Info(fmt::format("SetBoard: {} {}", borderNumber, rotate));
    songSongTopDown->SetActive(false);
    for (const Ref<Object> frame : childs) frame->SetActive(false);
    // Every frame is hidden by now, so 0 open sides leaves the cell bare. The range also holds for
    // opposite sides, although their frame does not use the number. Otherwise 3 open sides show
    // childs[2].
    if (borderNumber < 1 || borderNumber > std::ssize(childs)) return;

    if (!isSongSong) Log::Info(fmt::format("index-border: {}", borderNumber - 1));
    const Ref<Object> frame = isSongSong ? songSongTopDown : childs[borderNumber - 1];
    frame->SetActive(true);
    frame->SetRotation(rotate);
}

} // namespace Cordale::Game::Common
