#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

/// One connected area of a board.
class BoardPath {
public:
    bool isContain(Vec2i position) const;
    void AddPosition(Vec2i position) { positions.push_back(position); }
    const std::vector<Vec2i>& GetPositions() const { return positions; }
    void Log() const;

private:
    std::vector<Vec2i> positions;
};

/// Finds the areas of a board that holes keep apart, and the closed lines around each of them and its holes.
class GetPathsBoard {
public:
    /// One edge of a cell. Two are equal when they lie on each other, whichever way they run.
    struct BoardLine {
        /// Points nearer than this are the same.
        static constexpr float XapXi0 = 0.1f;

        Vec2 startPos, endPos;
        Vec2i cell;

        bool operator==(const BoardLine& other) const;
        std::string ToString() const;
    };
    /// The start and the end of each edge in turn.
    using Polyline = std::vector<Vec2>;

    GetPathsBoard(int columns, int rows, float sizeOfCell) : width(columns), height(rows), cellSize(sizeOfCell) {}
    virtual ~GetPathsBoard() = default;

    virtual bool isHole(Vec2i cell) const = 0;
    virtual Vec2 GetCellPosition(Vec2i cell) const = 0;

    std::vector<BoardPath> GetListPathBoard() const;
    std::vector<Polyline> GetLineFromPath(const BoardPath& path) const;
    std::vector<Vec2i> GetNeighbour(Vec2i cell) const;
    std::string ToString() const;

private:
    void GetPatch(Vec2i cell, BoardPath& path) const;
    std::vector<BoardLine> UnsharedEdges(const BoardPath& path) const;

    int width, height;
    float cellSize;
};

/// The same for the board in play.
class GetPathsFruitBoard : public GetPathsBoard {
public:
    using GetPathsBoard::GetPathsBoard;

    bool isHole(Vec2i cell) const override;
    Vec2 GetCellPosition(Vec2i cell) const override;
};
