#pragma once

#include "board/model/matching/Match.h"
#include "platform/core/Math.h"

#include <memory>
#include <vector>

/// Tells whether a match has one of the shapes that a shape goal asks for.
class ShapeDetector {
public:
    using Pieces = std::vector<Ref<Object>>;

    /// The answer when the shape is absent.
    static inline const Pieces NUll;

    virtual ~ShapeDetector() = default;

    static std::unique_ptr<ShapeDetector> CreateDectector(ShapeType type);
    /// How many of `tiles`, up to four, follow one another from `center` in `direction`.
    static int FindWitdhDirectionInMatch(Ref<Tile> center, const std::vector<Ref<Tile>>& tiles, Vec2i direction);
    static std::vector<Ref<Tile>> GetTileScripts(const Pieces& pieces);

    /// The match's pieces when it has the shape, else none.
    Pieces GetShapTiles(const Match& match, Ref<GameBoard> /*board*/ = {}) const {
        return HasShape(match) ? match.tiles : NUll;
    }

private:
    virtual bool HasShape(const Match& match) const = 0;
};

class ThreeShapeDetector : public ShapeDetector {
    bool HasShape(const Match& match) const override;
};

class FourShapeDetector : public ShapeDetector {
    bool HasShape(const Match& match) const override;
};

/// Five in a row; five in a column do not count.
class FiveShapeDectector : public ShapeDetector {
    bool HasShape(const Match& match) const override;
};

class TShapeDectector : public ShapeDetector {
    bool HasShape(const Match& match) const override;
};

class LShapeDetector : public ShapeDetector {
    bool HasShape(const Match& match) const override;
};
