#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sorting.h"
#include "platform/objects/Object.h"

#include <utility>
#include <vector>

class Drawable;
class Tween;

/// Something that shakes its head when the player tries to swap it.
class IDelinceSwap {
public:
    virtual ~IDelinceSwap() = default;
    virtual void Delince() = 0;
};

namespace Cordale::Game::Common {

/// What a piece allows by itself; the board adds what the layers of its cell allow.
class BaseTile : public Component {
public:
    virtual bool CanFall() const = 0;
    virtual bool CanSwap() const = 0;
};

/// Base of every piece on the board. The grid holds pooled objects that each carry one `Tile`, and the board learns a
/// piece's kind by asking its object: `piece->Has<StripedCandy>()`. A piece is reset whenever it leaves its pool.
class Tile : public BaseTile {
public:
    static constexpr const char* TAG = "Tile";

    Ref<GameBoard> board;
    int x = 0, y = 0;

    /// Authored: explosions clear it.
    bool destructable = false;
    /// Authored: bees go for it first.
    bool specialTile = false;
    /// Authored: the wave of a blast may push it.
    bool applyWaveEffect = true;

    /// It is still dropping in from above the board, so sweeps pass over it.
    bool firstFalling = false;
    bool isFalling = false;
    bool justMoved = false;
    /// Its points have been added already.
    bool isScored = false;
    /// A rocket has chosen it.
    bool rocketed = false;
    bool waving = false;
    bool Killed = false;

    /// The pieces that are cleared together with this one.
    virtual std::vector<Ref<Object>> Explode() = 0;
    virtual void ShowExplosionFx(Ref<FxPool> pool) = 0;
    /// Adds what the cleared piece counts for.
    virtual void UpdateGameState(GameState& state) = 0;

    /// Moves the piece out by `push` and back, after `delay` seconds. It is `waving` until it is back, and its
    /// animator is off meanwhile, so that no clip draws it elsewhere.
    void PlayWave(Vec2 push, float delay);
    /// Moves the piece to `to` in the same way, for the candies that merge into a new special candy.
    void SlideTo(Vec2 to, float seconds);
    /// Ends a wave or slide that is under way: the piece stays where it is, for whoever moves it next.
    void StopWave();

    /// Both accept an empty object and one that is no piece.
    static void SetFallingState(Ref<Object> piece, bool falling);
    static bool isTileFalling(Ref<Object> piece);

protected:
    /// The drawing order of a creature on its way out, over its neighbours.
    static constexpr int LEAVING_ORDER = 10;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Glide(const Tween& motion);
    void EndGlide();
    void RestoreLook();

    std::vector<std::pair<Ref<Drawable>, Sorting>> authoredSorting;
};

} // namespace Cordale::Game::Common
