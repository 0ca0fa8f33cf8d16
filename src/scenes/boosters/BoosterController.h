#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/tween/Tween.h"
#include "scenes/boosters/TwistData.h"

#include <string>

/// Plays the four boosters on the board. Choosing one and paying for it are the game scene's and the board's business.
class BoosterController : public Component {
public:
    static inline Ref<BoosterController> Instance;

    Ref<Rig> shovelSkeletonAnimation;
    std::string shovelAnimation, shovelBreakEvent;

    /// Its parent is what drives, and carries the trigger box that clears the row.
    Ref<Rig> bulldozerSkeletonAnimation;
    float bulldozerDuration = 5;
    /// How far from the middle of the screen the drive starts and ends.
    float bullozerDistance = 20;

    /// Has a `SpinEventUtil` on its object.
    Ref<Rig> twisterSkeletonAnimation;
    std::string twistAnimationName;
    TwistData twistData;
    float TwistRateDuration = 0.15f;

    /// Where the extra moves start and where they join the moves counter.
    Ref<Object> appearMovePos, boardMovePos;
    float moveDuration = 0.3f;
    float spawnRate = 0.35f;
    Ease moveEase = Ease::InOutBounce;

    /// While it is set no other booster starts, and the board takes no swap, shows no hint and does not shuffle.
    bool usingBooster = false;

    void Shovel(Ref<GameBoard> board, int x, int y);
    void Bulldozer(Ref<GameBoard> board, int x, int y);
    /// The blender.
    void MiniTwister(Ref<GameBoard> board);
    void ExtraMoves();
    /// Breaks off whatever booster is playing, for a restart of the level.
    void Cancel();

    static void CheckWin();
    /// Whether the cell has a layer or a piece that can be destroyed.
    static bool CanExplode(Ref<GameBoard> board, int x, int y);
    /// Flies an object along a curve that swings out to the right.
    Tween MoveToPosition(Ref<Object> t, Vec2 endPos, float duration, CallBack complete, Ease ease);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstRun() override;
    /// False while another booster is playing.
    bool Begin(Ref<GameBoard> board, const char* sound);
    Routine BreakShovelCell(Ref<GameBoard> board);
    void ParkBulldozer();
    Routine ClearSpiral(Ref<GameBoard> board);
    Routine FlyMoves(int moveNumber);

    int shovelX = 0, shovelY = 0;
    bool usingBulldozer = false;
    std::vector<Tween> moveFlights;
};
