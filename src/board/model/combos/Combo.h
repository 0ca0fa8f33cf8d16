#pragma once

#include "board/model/pieces/StripeDirection.h"
#include "foundation/Forward.h"

#include <vector>

namespace Cordale::Game::Common {

/// What happens when two pieces are swapped that go off without a line. `ComboDetector` makes one for each such swap.
class Combo {
public:
    using Grid = std::vector<Ref<Object>>;

    virtual ~Combo() = default;

    /// The piece that was dragged onto.
    Ref<Tile> tileA;
    /// The piece that was dragged; the combination goes off where it landed.
    Ref<Tile> tileB;

    /// Starts the combination. The board settles by itself when it is over.
    virtual void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) = 0;
    bool IsMatchMatchedTile(Ref<Tile> tile) const { return tile == tileA; }
};

/// Base of the combinations with a colour bomb.
class ColorBombCombo : public Combo {
public:
    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

/// Clears every candy and colour bomb.
class TwoColorBombCombo : public ColorBombCombo {
public:
    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

/// Wraps every candy of the colour and sets them off.
class ColorBombWithWrappedCandyCombo : public ColorBombCombo {
public:
    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

/// Stripes every candy of the colour and sets them off.
class ColorBombWithStripedCandyCombo : public ColorBombCombo {
public:
    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

/// Clears every candy of the colour.
class ColorBombWithCandyCombo : public ColorBombCombo {
public:
    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

/// Clears a block of five by five.
class TwoWrappedCandyCombo : public Combo {
public:
    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

/// Sweeps three lines side by side.
class WrappedWithStripedCandyCombo : public Combo {
public:
    explicit WrappedWithStripedCandyCombo(StripeDirection stripes) : direction(stripes) {}

    const StripeDirection direction;

    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

/// Sweeps a row and a column.
class TwoStripedCandyCombo : public Combo {
public:
    void Resolve(Ref<GameBoard> board, const Grid& tiles, Ref<FxPool> fxPool) override;
};

} // namespace Cordale::Game::Common
