// The layers of the cells and the blocks beside them: what one hit does to each.

#include "board/engine/BoardHelpers.h"

#include "board/model/pieces/Bug.h"
#include "board/model/pieces/Chocolate.h"
#include "meta/quests/QuestSystem.h"
#include "modes/snail/Snail.h"
#include "platform/draw/Renderers.h"
#include "scenes/GameScene.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GoalUiElement.h"
#include "scenes/hud/TeddyUiController.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// Both are relative to 0, the order that a dragged piece returns to after its swap.
constexpr int OVER_PIECES = 1;
constexpr int UNDER_PIECES = -1;

/// What is left of a layer after one hit.
ElementType Weakened(ElementType layer) {
    using enum ElementType;
    // One hit takes one strength, so Ice3 goes to Ice2, then Ice, then None. The weakest form of
    // each layer falls to the default.
    switch (layer) {
    case Biscuit3: return Biscuit2;
    case Biscuit2: return Biscuit1;
    case Ice3: return Ice2;
    case Ice2: return Ice;
    case Prison3: return Prison2;
    case Prison2: return Prison1;
    case TeddyX2: return TeddyX1;
    default: return None;
    }
}

// Uses at(), which throws for an index outside the list, so the list must already have its full
// size.
void AddElementItemToList(GameBoard::Pieces& list, Ref<Object> element, int index) { list.at(index) = element; }

void CountForQuests(QuestEvent event) { QuestSystem::Instance().TriggerEvent(event, 1); }

} // namespace

// Builds the pictures of both layers from the level's cells. Each list has one entry for each
// cell, empty where there is no layer, so a cell index works for the lists and the level alike.
void GameBoard::ResetLevelDataForElement() {
    belowLayers.assign(CellCount(), nullptr);
    aboveLayers.assign(CellCount(), nullptr);
    for (int index = 0; index < CellCount(); ++index) {
        AddElementItemToList(belowLayers, CreateLayer(level->tiles[index]->belowElement, index), index);
        AddElementItemToList(aboveLayers, CreateLayer(level->tiles[index]->aboveElement, index), index);
    }
}

// Gives an empty reference for None, which lets WearDown use it for a layer that has just gone. A
// type that is not biscuit, ice or prison is taken for a teddy cover.
Ref<Object> GameBoard::CreateLayer(ElementType layer, int index) const {
    if (IsNone(layer)) return {};
    const Ref<Object> picture = IsBiscuit(layer)  ? tilePool->GetBiscuit(layer)
                                : IsIce(layer)    ? tilePool->GetIce(layer)
                                : IsPrison(layer) ? tilePool->GetPrison(layer)
                                                  : tilePool->GetTeddyElement(layer);
    picture->SetPosition(tilePositions[index]);
    SetDrawingOrder(picture, IsIce(layer) || IsPrison(layer) ? OVER_PIECES : UNDER_PIECES);
    return picture;
}

// Changes the level's cell and its picture together through the two references, so they cannot
// disagree. The count comes before the weakening because it records the strength that was hit:
// Biscuit3 counts as Biscuit3, Biscuit2 and Biscuit1 over three hits, Ice3 once, on the last.
void GameBoard::WearDown(ElementType& layer, Ref<Object>& picture, int index) {
    // Ice counts once for each cell, every other layer once for each strength.
    if (!IsIce(layer) || layer == ElementType::Ice) gameState.AddElement(layer);
    layer = Weakened(layer);
    DePool(picture);
    picture = CreateLayer(layer, index);
}

// Call it after WearDown, so that the goals are refreshed with the new count.
void GameBoard::ShowLayerBreak(int index, Ref<Object> effect, int points, std::string_view sound) {
    effect->SetPosition(tilePositions[index]);
    UpdateScoreNew(points);
    fxPool->FadeElementScore(points, tilePositions[index]);
    Sound(sound);
    RefreshGoals();
}

void GameBoard::DestroyElements(Ref<Object> tile) {
    if (const Ref<Tile> piece = PartOf<Tile>(tile)) DestroyElementsAtPosition(piece->x, piece->y);
}

// One hit reaches one layer: whatever lies above shields the biscuit below. Ice blocks the hit and
// is not worn by it, because ice breaks through DestroyIceElement.
void GameBoard::DestroyElementsAtPosition(int x, int y) {
    if (!IsValidPosition(x, y)) return;
    LevelTile& cell = *GetLevelTile(x, y);
    if (IsNone(cell.aboveElement)) {
        DestroyBelowElement(GetIndex(x, y), cell);
    } else if (!IsIce(cell.aboveElement)) {
        DestroyAboveElement(GetIndex(x, y), cell);
    }
}

void GameBoard::DestroyAboveElement(int index, LevelTile& cell) {
    // Copied first, because WearDown overwrites the cell and the old type decides the effect,
    // score and sound.
    const ElementType layer = cell.aboveElement;
    WearDown(cell.aboveElement, aboveLayers[index], index);
    if (IsPrison(layer)) {
        ShowLayerBreak(index, fxPool->GetPrisonExplosion(), scoreConfig.EXPLODE_PRISION, SoundName::WoodenBreak);
        return;
    }
    // Only the hit that removes a cover can expose a teddy; one that turns TeddyX2 into TeddyX1
    // cannot. It follows WearDown because the exposure test reads the cleared cell.
    if (layer == ElementType::TeddyX1) CollectExposedTeddies();
    ShowLayerBreak(index, fxPool->GetTeddyElementExplosion(), scoreConfig.EXPLODE_TEDDY_PIECE,
                   SoundName::BackplateBreak);
}

void GameBoard::DestroyBelowElement(int index, LevelTile& cell) {
    if (!isBiscuitElement(cell.belowElement)) return;
    WearDown(cell.belowElement, belowLayers[index], index);
    // The quest counts a biscuit when its last strength is gone, and only then can the board have
    // run out of them.
    if (IsNone(cell.belowElement)) {
        CountForQuests(QuestEvent::CollectBiscuite);
        if (!existBiscuit()) gameState.destroyedAllBiscuit = true;
    }
    ShowLayerBreak(index, fxPool->GetBiscuitExplosion(), scoreConfig.EXPLODE_BISCUIT, SoundName::BiscuitBreak);
}

void GameBoard::DestroyIceElement(Ref<Object> tile) {
    if (!IsOnGrid(tile) || !IsContainIceElement(tile)) return;
    const Ref<Candy> candy = tile->Get<Candy>();
    // Keeps a candy whose flag is still set from losing another strength of ice.
    if (candy && candy->justExplodeIce) return;
    BreakIce(GetIndexTile(tile));
    if (candy) candy->ResetForExplodeIce();
}

// Expects a cell that has ice: both DestroyIceElement and the bonus round test for it first. The
// quest counts the cube only when its last strength breaks.
void GameBoard::BreakIce(int index) {
    ElementType& ice = level->tiles[index]->aboveElement;
    WearDown(ice, aboveLayers[index], index);
    if (IsNone(ice)) CountForQuests(QuestEvent::DestroyIceCube);
    ShowLayerBreak(index, fxPool->GetIceExplosion(), scoreConfig.EXPLODE_ICE, SoundName::IceBreak);
}

// Every cell over the teddy must be free of any upper layer, so ice or a prison hides it just as a
// cover does.
bool GameBoard::isExposeTeddy(const TeddyLevelStore& teddy) const {
    return std::all_of(teddy.teddyList.begin(), teddy.teddyList.end(),
                       [this](int index) { return IsNone(level->tiles.at(index)->aboveElement); });
}

void GameBoard::CollectExposedTeddies() {
    for (size_t index = 0; index < level->teddies.size(); ++index) {
        const TeddyLevelStore& teddy = level->teddies[index];
        // The exposure test must stay on the left: insert marks the teddy as collected, and a
        // teddy still hidden would otherwise be marked too. For one marked earlier, insert reports
        // false and it is skipped.
        if (isExposeTeddy(teddy) && collectedTeddies.insert(index).second) CollectTeddy(teddy, teddyGoes[index]);
    }
}

// The score is given at once, but the quest, the count and the end of the goal wait until the
// picture reaches the cart.
void GameBoard::CollectTeddy(const TeddyLevelStore& teddy, Ref<Object> picture) {
    if (!picture) throw std::runtime_error("teddyGoToMove  NULL");
    UpdateScoreAt(scoreConfig.COLLECT_TEDDY, picture->Position());
    const auto arrive = [this, picture] {
        if (level->ContainGoal<CollectAllTeddiesGoal>()) gameUi->teddyUiController->OnTeddyCollect();
        CountForQuests(QuestEvent::CollectTeddy);
        ++collectedTeddyNumber;
        if (GetTeddyNumberInGame() == 0) CompleteCollectAllTeddies();
        picture->Destroy();
    };
    const Vec2i size = Utils::GetTeddySize(teddy.teddySize);
    // The last argument is one over the longer side, so a teddy of 2 by 3 gives about 0.33.
    Fly(picture, gameUi->teddyUiController->GetCartPos(), arrive, 1 / static_cast<float>(std::max(size.x, size.y)));
}

// Marks the state and the goals as complete before the refresh and the end check, which come last
// so that they see the finished goal.
void GameBoard::CompleteCollectAllTeddies() {
    gameState.collectAllTeddies = true;
    for (const auto& goal : level->goals) {
        auto* teddyGoal = goal->As<CollectAllTeddiesGoal>();
        if (!teddyGoal) continue;
        teddyGoal->completed = true;
        gameUi->teddyUiController->CollentAllTeddy();
    }
    RefreshGoals();
    gameScene->CheckEndGame();
}

void GameBoard::CheckForDestroyNeightBoor(Ref<Object> tile) {
    DestroyNeighBoorIce(tile);
    DestroyElements(tile);
    DestroySpecialBlocks(tile);
}

void GameBoard::DestroyNeighBoorIce(Ref<Object> tile) {
    const Ref<Candy> candy = tile->Get<Candy>();
    // Only a candy that went in a match, and not through a special, affects its neighbours here.
    if (!candy || !candy->isDestroyByMatched || candy->isDestroyBySpecial) return;
    for (const Ref<Object> neighbour : GetNeightBourTiles(candy->x, candy->y)) {
        // Ice takes the hit in place of the piece under it, so a firing block in ice is not
        // damaged.
        if (IsContainIceElement(neighbour)) {
            DestroyIceElement(neighbour);
        } else if (neighbour) {
            DamageFiringBlock(neighbour);
        }
    }
}

// A matched candy hits the blocks around it; any other piece, such as one struck directly, is
// itself the target. A neighbouring snail moves only for a match of its own colour.
void GameBoard::DestroySpecialBlocks(Ref<Object> tile) {
    const Ref<Candy> candy = tile->Get<Candy>();
    if (!candy || !candy->isDestroyByMatched) return DestroySpecialBlocksInternal(tile);
    for (const Ref<Object> neighbour : GetNeightBourTiles(candy->x, candy->y)) {
        DestroySpecialBlocksInternal(neighbour);
        if (const auto snail = PartOf<Snail>(neighbour); snail && snail->color == candy->color) snail->TriggerMove();
    }
    CheckChocolateGone();
}

void GameBoard::DestroySpecialBlocksInternal(Ref<Object> tile) {
    // A block already taken off the grid is ignored, so a bug or chocolate that is gone cannot be
    // hit twice.
    if (!IsOnGrid(tile) || !tile->Get<Tile>()->destructable) return;
    if (tile->Has<Bug>()) HitBug(tile);
    if (tile->Has<Chocolate>()) BreakChocolate(tile);
}

void GameBoard::HitBug(Ref<Object> piece) {
    const Ref<Bug> bug = piece->Get<Bug>();
    bug->TakeDamage();
    UpdateScoreAt(scoreConfig.EXPLODE_BUG, piece->Position());
    // Each hit scores, but only the fatal one goes on. The bug then leaves the grid before its
    // flight, and is counted on arrival, or at once if no goal widget exists to fly to.
    if (!bug->IsDead()) return;

    TakeOffGrid(piece);
    CountForQuests(QuestEvent::CollectBug);
    Sound(SoundName::BugFly);
    const Ref<GoalUiElement> widget = GetBugGoalEmelentUI();
    if (!widget) return CountArrival(piece);
    bug->StartFly(widget->object);
    Fly(piece, widget->collectPos->Position(), [this, piece] { CountArrival(piece); });
}

void GameBoard::BreakChocolate(Ref<Object> piece) {
    // The chocolate leaves the grid before the remaining ones are counted.
    TakeOffGrid(piece);
    piece->Get<Chocolate>()->Dead();
    explodedChocolate = true;
    Sound(SoundName::PuddingBreak);
    UpdateScoreNew(scoreConfig.EXPLODE_CHOCOLATE);
    CheckChocolateGone();
    Count(piece);
}

void GameBoard::CheckChocolateGone() {
    // Once set, the flag ends the call early, which spares a new count and a goal refresh.
    if (gameState.destroyedAllChocolates || GetChocolateNumberInGame() > 0) return;
    gameState.destroyedAllChocolates = true;
    RefreshGoals();
}
