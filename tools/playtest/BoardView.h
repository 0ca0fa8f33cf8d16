#pragma once

#include "board/model/level/Enums.h"
#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

/// What a player sees in one cell.
struct CellView {
    enum class Kind {
        Empty,
        Hole,
        Plain,
        StripedH,
        StripedV,
        Wrapped,
        Monkey,
        CounterBomb,
        Snail,
        ColorBomb,
        Frog,
        FrogReward,
        Block,
        Collectable,
    };

    Kind kind = Kind::Empty;
    std::optional<CandyColor> color;
    SpecialBlockType block = SpecialBlockType::Bug;
    CollectableType collectable = CollectableType::Cherry;
    ElementType above = ElementType::None;
    ElementType below = ElementType::None;

    bool IsCandy() const { return kind >= Kind::Plain && kind <= Kind::CounterBomb; }
    /// A striped or wrapped candy, or a colour bomb.
    bool IsSpecial() const { return (kind >= Kind::StripedH && kind <= Kind::Wrapped) || kind == Kind::ColorBomb; }
    /// "Red", "Red:H", "ColorBomb", "Hole" and so on.
    std::string PieceName() const;
};

/// A still picture of the board.
class BoardView {
public:
    using Rows = std::vector<std::vector<std::string>>;

    explicit BoardView(const GameBoard& board);

    bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
    const CellView& At(Vec2i cell) const { return cells[cell.x + cell.y * width]; }
    std::vector<Vec2i> AllCells() const;
    /// Exchanges two pieces; the layers stay.
    void Swap(Vec2i a, Vec2i b);

    Rows Pieces() const;
    Rows Above() const;
    Rows Below() const;

    int width, height;

private:
    template <class Describe> Rows ToRows(Describe describe) const;

    std::vector<CellView> cells;
};

/// What is wrong with a board at rest, if anything: each piece is in one cell, knows that cell and is drawn on it,
/// and none is left switched on outside the grid or in flight.
std::optional<std::string> FindBrokenInvariant(const GameBoard& board);
