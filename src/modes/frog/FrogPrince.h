#pragma once

#include "board/model/level/Level.h"
#include "board/model/pieces/Tile.h"
#include "modes/FixedPiece.h"

class FrogAnimation;

/// The frog. Candies of its colour charge it, and after each settle it hops along its path, a cell for every five.
class FrogPrince : public FixedPiece, public IDelinceSwap {
public:
    static constexpr int CandyNumberAJump = 5;
    static constexpr float timeToJUmp = 0.8f;
    static constexpr float timeWaitJump = 0.2f;

    /// The frog that left its pool last.
    static inline Ref<FrogPrince> Instance;
    /// Throws for an empty one.
    static void SetInstance(Ref<FrogPrince> frog);

    Ref<FrogAnimation> frogAnimaton;
    /// Where it stands on the path.
    int moveIndex = 0;
    /// Collected and not yet spent on hops.
    int collectCandyInTurn = 0;

    /// As it is shown.
    CandyColor Color() const { return color; }
    void SetColor(CandyColor shownColor);
    void CollectCandy(int number);
    int GetJumpNumber() const { return collectCandyInTurn / CandyNumberAJump; }
    /// Spends the charge on hops.
    Routine IE_Move();
    /// Refuses to hop, and loses the charge.
    void Reset();
    void Delince() override;
    void JumpAnimation(FrogData next, bool isWin);

private:
    void OnActivate() override;

    Routine Hop(FrogData next);
    Routine HopOntoReward(FrogData next);
    /// In the grid alone; its own cell is left empty.
    void TakeCell(FrogData cell);
    void Advance();

    CandyColor color = CandyColor::Blue;
};

/// The prize at the end of the frog's path.
class FrogPrinceReward : public FixedPiece {};
