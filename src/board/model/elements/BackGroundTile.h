#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <array>

namespace Cordale::Game::Common {

/// The floor of one cell, with the frame along its open sides. Sweeps and boosters find cells by its box.
class BackGroundTile : public Component {
public:
    static constexpr const char* TAG = "BG";

    Ref<GameBoard> board;
    int x = 0, y = 0;
    /// The frames for one to four open sides.
    std::array<Ref<Object>, 4> childs;
    /// The frame for two opposite sides.
    Ref<Object> songSongTopDown;

    void Setup(Ref<GameBoard> owner, int column, int row);
    /// Shows the frame for `borderNumber` open sides, opposite ones if `isSongSong`, turned by `rotate` degrees.
    void SetBorder(int borderNumber, float rotate, bool isSongSong);
};

} // namespace Cordale::Game::Common
