// Showing an idle player one swap.

#include "board/engine/BoardHelpers.h"

#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/SpecialBlock.h"
#include "platform/animation/Animator.h"

using namespace BoardHelpers;

// Draws one swap at random from those with no SpecialBlock on either side. The pieces shown stay
// in suggestedMatch until ClearSuggestedMatch resets them.
void GameBoard::HighlightRandomMatch() {
    std::vector<Swap> possibleSwaps = DetectPossibleSwaps();
    std::erase_if(possibleSwaps,
                  [](const Swap& swap) { return swap.tileA->Has<SpecialBlock>() || swap.tileB->Has<SpecialBlock>(); });
    if (possibleSwaps.empty()) return;

    const Swap swap = ExtensionUtil::PickARandom(possibleSwaps);
    const bool combination = DectectSwapSpecialCandy(swap);
    suggestedMatch = combination ? Pieces{swap.tileA, swap.tileB} : LineMadeBy(swap);
    for (const Ref<Object> tile : suggestedMatch) {
        // A piece whose glide was cut short may still have its animator off.
        const Ref<Animator> animator = PartOf<Animator>(tile);
        if (!combination && animator && tile->IsActive()) animator->SetEnabled(true);
        Trigger(tile, "SuggestedMatch");
    }
}

// Makes the swap on the grid, reads the line and swaps back, so the second SwapTile has to run
// before the return.
GameBoard::Pieces GameBoard::LineMadeBy(const Swap& swap) {
    SwapTile(swap.tileA, swap.tileB);
    const Ref<Object> moved = HasMatchAt(GetIndexTile(swap.tileA)) ? swap.tileA : swap.tileB;
    Pieces line = GetTilesToHighlight(moved, CellOf(moved).x, CellOf(moved).y);
    SwapTile(swap.tileA, swap.tileB);
    return line;
}

GameBoard::Pieces GameBoard::GetTilesToHighlight(Ref<Object> tile, int x, int y) const {
    Pieces line{tile};
    const CandyColor color = tile->Get<Candy>()->color;
    // With matches along both axes, just the horizontal one is listed.
    const Vec2i axis = HasHorizontalMatch(x, y) ? Vec2i(1, 0) : Vec2i(0, 1);
    for (const Vec2i step : {-axis, axis}) {
        // Starts one step out because the piece itself is already listed: from x = 3 with the same
        // colour at 2, 4 and 5, the order is 3, 2, 4, 5.
        for (Vec2i cell = Vec2i(x, y) + step; SameColor(color, cell.x, cell.y); cell += step) {
            line.push_back(GetTile(cell.x, cell.y));
        }
    }
    return line;
}

void GameBoard::ClearSuggestedMatch() {
    // The list is emptied as it is read, so a second call finds nothing to reset.
    for (const Ref<Object> tile : std::exchange(suggestedMatch, {})) {
        const Ref<ColorBomb> bomb = PartOf<ColorBomb>(tile);
        // A bomb that is already Actived keeps its running animation.
        if (!bomb || !bomb->Actived) Trigger(tile, "Reset");
    }
}
