/*
 * Lifts board cells, pieces and interface widgets above the dimming by moving them to the
 * tutorial's sorting layer, and puts them back. Cells go through ShowTile and HideTile, which
 * treat the piece, the background tile and the tagged layers separately; interface objects instead
 * get a Canvas of their own that is removed later. Resting places are mostly fixed constants, not
 * saved values, so a cell can be lowered even when it was not lifted. The hand and the black
 * screen are driven by tweens.
 */
#include "tutorial/TutorialController.h"

#include "board/engine/GameBoard.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "platform/animation/Rig.h"
#include "platform/core/Log.h"
#include "platform/draw/Renderers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/hud/GoalUiElement.h"

namespace {

constexpr float SAME_PLACE = 0.1f;
constexpr float HAND_FADE_SECONDS = 0.25f;

// Orders within a layer, lifted and at rest.
constexpr int LIFTED_CELL = -100, RESTING_CELL = -2;
// Within the tutorial layer the teddy lies over its cell at -100 and under a piece that rests at
// 0, which is lifted to 10.
constexpr int LIFTED_TEDDY = -5, RESTING_TEDDY = -2;
// Lifted pieces are kept below this order, so a layer meant to lie over them does.
constexpr int LIFTED_UPPER_LAYER = 20;
constexpr int RESTING_RIG = 1, RESTING_SPECIAL_RIG = 1000;

void SortSprite(Ref<Object> object, Sorting sorting) {
    // A null object, or one without a sprite, is passed over, so ShowTile can hand in a missing
    // background tile.
    if (const auto sprite = object ? object->Get<SpriteRenderer>() : Ref<SpriteRenderer>()) sprite->sorting = sorting;
}

void LiftPiece(Ref<Object> piece) {
    // Its rigs keep their place in front of its own sprite.
    for (const auto part : piece->AllInChildren<Drawable>(Search::All)) {
        // Caps the order at 20 - 10 - 1 = 9: a rig resting at 1 is lifted to 11 and one at 1000 to
        // 19, still below the upper layer's 20.
        const int order = std::min(part->sorting.Order(), LIFTED_UPPER_LAYER - TutorialController::SortingOrder - 1);
        part->sorting = {TutorialController::SORTING_TUTORIAL, TutorialController::SortingOrder + order};
    }
    if (const auto bomb = piece->Get<ColorBomb>()) bomb->SortingLayerForTutorial();
}

void LowerPiece(Ref<Object> piece) {
    const bool isSpecial = piece->Has<StripedCandy>() || piece->Has<WrappedCandy>();
    for (const auto part : piece->AllInChildren<Drawable>(Search::All)) {
        // A part that is not on the tutorial layer was not lifted, so there is no offset to take
        // off.
        if (part->sorting.Layer() != TutorialController::SORTING_TUTORIAL) continue;
        part->sorting = {TutorialController::SORTING_GEM, part->sorting.Order() - TutorialController::SortingOrder};
        // The cap may have lost the rig's own order: 1000 was lifted to 19 and would come back as
        // 9, so the order is set outright.
        if (Object::Is<Rig>(*part)) part->sorting.SetOrder(isSpecial ? RESTING_SPECIAL_RIG : RESTING_RIG);
    }
    SortSprite(piece, {TutorialController::SORTING_GEM, 0});
    if (const auto bomb = piece->Get<ColorBomb>()) bomb->ResetOrderLayer();
}

} // namespace

Ref<Object> TutorialController::GetTile(Vec2i position) const { return board->GetTile(position.x, position.y); }

Ref<Object> TutorialController::GetBackgroundTile(Vec2i position) const {
    return board->GetBackgroundTile(position.x, position.y);
}

void TutorialController::HighlightingUI(Ref<Object> toHighlighting) {
    if (!toHighlighting->Has<Canvas>()) toHighlighting->Add<Canvas>(Sorting(SORTING_TUTORIAL, SortingOrder));
}

void TutorialController::HideHighlightingUI(Ref<Object> toHideHightlighting) {
    if (const auto canvas = toHideHightlighting->Get<Canvas>()) canvas->Remove();
}

void TutorialController::HighlightingGoal(int index) const {
    const Ref<Object> widget = goalGroup->Child(index);
    HighlightingUI(widget->FindChild("Bubble"));
    widget->Get<GoalUiElement>()->ShowHand();
}

void TutorialController::HideHighlightingGoal(int index) const {
    const Ref<Object> widget = goalGroup->Child(index);
    HideHighlightingUI(widget->FindChild("Bubble"));
    widget->Get<GoalUiElement>()->HideHandTutorial();
}

void TutorialController::HighlightingMoveBoard() const {
    HighlightingUI(moveBoard);
    moveBoardHand->SetActive(true);
}

void TutorialController::HideHighlightingMoveBoard() const {
    HideHighlightingUI(moveBoard);
    moveBoardHand->SetActive(false);
}

void TutorialController::ShowTile(Vec2i cell, std::string_view elementTag, bool isabove) const {
    if (const auto piece = GetTile(cell)) LiftPiece(piece);
    if (!GetBackgroundTile(cell)) Log::Warning("Background Tile is Null");
    SortSprite(GetBackgroundTile(cell), {SORTING_TUTORIAL, LIFTED_CELL});
    ChangeSortingLayoutByTag(elementTag, cell, SORTING_TUTORIAL, isabove ? LIFTED_UPPER_LAYER : 0);
}

void TutorialController::HideTile(Vec2i cell, std::string_view elementTag, bool isabove) const {
    // Takes the piece that is in the cell now, which after a swap is not the one that was lifted
    // there.
    if (const auto piece = GetTile(cell)) LowerPiece(piece);
    SortSprite(GetBackgroundTile(cell), {SORTING_IN_GAME_BG, RESTING_CELL});
    ChangeSortingLayoutByTag(elementTag, cell, isabove ? SORTING_ABOVE_GEM : SORTING_BELOW_GEM, 0);
}

void TutorialController::ShowTeddy(Ref<Object> teddy) { SortSprite(teddy, {SORTING_TUTORIAL, LIFTED_TEDDY}); }

void TutorialController::HideTeddy(Ref<Object> teddy) { SortSprite(teddy, {SORTING_BELOW_GEM, RESTING_TEDDY}); }

void TutorialController::ChangeSortingLayoutByTag(std::string_view tag, Vec2i cell, std::string_view sortingName,
                                                  int order) const {
    if (tag.empty()) return;
    const Vec2 place = board->GetTilePosition(cell.x, cell.y);
    for (const auto element : Object::FindAllWithTag(tag)) {
        // Layers are found by their position in the scene, not by cell, so a small offset is
        // tolerated: 0.05 away matches, 0.2 does not.
        if (glm::distance(element->Position(), place) < SAME_PLACE) SortSprite(element, {sortingName, order});
    }
}

void TutorialController::MoveHand(Vec2i startTilePos, Vec2i endTilePos) const {
    const auto picture = hand->Get<SpriteRenderer>();
    Tweens::KillAll(hand);
    // A fade left over from HideHand would switch the hand off when it finished.
    Tweens::KillAll(picture);
    hand->SetActive(true);
    hand->SetPosition(board->GetTilePosition(startTilePos.x, startTilePos.y));
    picture->color = WHITE;
    Tweens::Move(hand, board->GetTilePosition(endTilePos.x, endTilePos.y), HandMoveDuration).SetLoops(Tween::FOREVER);
    // Both loops last HandMoveDuration, so they restart together. The quartic ease keeps the hand
    // visible for much of the way: halfway through, 0.5^4 = 0.0625, so it is still about 94%
    // opaque.
    Tweens::Fade(picture, 0, HandMoveDuration).SetEase(Ease::InQuart).SetLoops(Tween::FOREVER);
}

void TutorialController::HideHand() const {
    const auto picture = hand->Get<SpriteRenderer>();
    Tweens::KillAll(picture);
    Tweens::Fade(picture, 0, HAND_FADE_SECONDS).OnComplete(this, [this] { hand->SetActive(false); });
}

void TutorialController::HideBlackScreen() const {
    Tweens::Fade(blackTutorial->Get<Image>(), 0, blackFadeDuration).OnComplete(this, [this] {
        blackTutorial->SetActive(false);
    });
}
