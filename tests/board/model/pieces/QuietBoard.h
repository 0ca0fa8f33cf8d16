#pragma once

#include "foundation/ObjectPool.h"
#include "support/TestGame.h"

#include <algorithm>

/// A seven by seven level on which nothing happens but what a test puts there. Its candies are never red, and its one
/// swap is `SPARE_SWAP`, in the bottom row.
inline Level QuietLevel(const std::vector<std::pair<Vec2i, std::string>>& pieces) {
    constexpr int SIDE = 7;
    std::vector<std::string> rows(SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            std::string word(1, y == SIDE - 1 && (x < 2 || x == 3) ? 'Y' : "BGOP"[(x + 2 * y) % 4]);
            for (const auto& [cell, piece] : pieces) {
                if (cell == Vec2i(x, y)) word = piece;
            }
            rows[y] += word + " ";
        }
    }
    return SketchLevel(rows);
}

inline constexpr std::pair<Vec2i, Vec2i> SPARE_SWAP{{3, 6}, {2, 6}};

/// The grid as rows of "o" for a piece and "." for an empty cell.
inline std::vector<std::string> Gaps(const GameBoard& board) {
    std::vector<std::string> rows(board.level->height);
    for (int y = 0; y < board.level->height; ++y) {
        for (int x = 0; x < board.level->width; ++x) rows[y] += board.GetTile(x, y) ? 'o' : '.';
    }
    return rows;
}

inline int GapCount(const GameBoard& board) { return static_cast<int>(std::ranges::count(board.tiles, Ref<Object>())); }

/// Runs the game without letting anything fall, so that the gaps show what was cleared.
inline void WaitWithoutGravity(TestGame& game, float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        game.Board()->StopGravity();
        game.RunFrame();
    }
}

/// How many times the pool's effects have been shown.
inline int TimesShown(Ref<ObjectPool> pool) {
    int shown = 0;
    for (const Ref<Object> effect : pool->object->Children()) shown += effect->Activations();
    return shown;
}

/// Where each of the pool's effects that has been shown was shown last.
inline std::vector<Vec2> PlacesShown(Ref<ObjectPool> pool) {
    std::vector<Vec2> places;
    for (const Ref<Object> effect : pool->object->Children()) {
        if (effect->Activations() > 0) places.push_back(effect->Position());
    }
    return places;
}

template <class T> Ref<T> PieceAt(TestGame& game, int x, int y) { return game.Board()->GetTile(x, y)->Get<T>(); }
