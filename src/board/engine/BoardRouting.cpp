// Where a destroyed piece flies, and what it does when it gets there.

#include "board/engine/BoardHelpers.h"

#include "board/model/level/GoalWidgets.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/CounterBomb.h"
#include "modes/boss/BossController.h"
#include "modes/boss/NewBoss1.h"
#include "modes/boss/NewBoss2.h"
#include "modes/duel/PvpAvatars.h"
#include "modes/duel/PvpTargetBoard.h"
#include "modes/frog/FrogModeController.h"
#include "modes/frog/FrogPrince.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "scenes/flights/MovementUtils.h"

using namespace BoardHelpers;
using GoalUtils::FindWidget;
using GoalUtils::Widgets;

namespace {

/// A candy of no special kind at all that has this colour.
bool IsPlainCandyOf(Ref<Object> piece, CandyColor color) {
    return CheckTypeUtils::isSeftComponent<Candy>(piece) && piece->Get<Candy>()->color == color;
}

} // namespace

void GameBoard::Fly(Ref<Object> flyer, Vec2 target, CallBack arrive, float scale, Ref<Object> hole) {
    // The work on landing is wrapped in WhileAlive below, since a flight may outlast the board.
    // Nothing is counted before the flight lands.
    const auto land = [arrive = std::move(arrive)](Ref<Object> /*flyer*/) {
        Sound(SoundName::MoveCollect);
        arrive();
    };
    MovementUtils::MoveTileToUiPos(flyer, target, WhileAlive(this, land), scale, hole);
}

// Reads the piece's components, so it must run before the piece goes back to its pool.
void GameBoard::Count(Ref<Object> piece) {
    if (const auto item = piece->Get<Collectable>()) gameState.AddCollectable(item->type);
    piece->Get<Tile>()->UpdateGameState(gameState);
    RefreshGoals();
}

// For pieces that count without a flight; no landing will follow, so the end of the game is
// checked here.
void GameBoard::CountAtOnce(Ref<Object> piece) {
    Count(piece);
    gameScene->CheckEndGame();
}

// The order matters: once pooled, the piece may be reused and no longer say what it was.
void GameBoard::CountArrival(Ref<Object> piece) {
    Count(piece);
    DePool(piece);
}

// Returns true when the piece has been sent flying, and its landing then takes care of it. The
// modes are tried in a fixed order, and the first that applies has the last word: with a classic
// boss, a refused piece is not offered to a goal widget. The axe boss alone lets refused pieces go
// on to the widgets.
bool GameBoard::FlyToTarget(Ref<Object> piece, bool isDirectHit) {
    if (level->ContainGoal<KillBossGoal>()) return FlyToClassicBoss(piece);
    if (newBoss2) return FlyToParrot(piece);
    if (isPvpBoss()) return isDirectHit && FlyToDuelist(piece);
    if (frogPrinceGoal) return FlyToFrog(piece);
    return FlyToAxeBoss(piece) || FlyToGoalWidget(piece);
}

bool GameBoard::FlyToClassicBoss(Ref<Object> piece) {
    const Ref<Candy> candy = piece->Get<Candy>();
    if (!candy || !Utils::isBossCandy(candy->color) || !currentBoss || currentBoss->IsDead()) return false;
    // The piece is listed while it is in the air and struck off on landing, after its damage has
    // been added.
    itemHitBossMoveList.push_back(piece);
    Fly(piece, currentBoss->moveItemPos->Position(), [this, piece] {
        currentBoss->AddDamage(1);
        CountArrival(piece);
        currentBoss->AppearHitItem();
        std::erase(itemHitBossMoveList, piece);
    });
    return true;
}

bool GameBoard::FlyToParrot(Ref<Object> piece) {
    if (gameState.newboss2Killed || !IsPlainCandyOf(piece, newBoss2->RuntimeColor())) return false;
    Fly(piece, newBoss2->bubble->Position(), [this, piece] {
        newBoss2->TakeDamage(1);
        CountArrival(piece);
        // The flag is exchanged only when the boss is dead, so of several candies landing after
        // the last blow just the first runs the checks below.
        if (!newBoss2->IsDead() || std::exchange(gameState.newboss2Killed, true)) return;
        gameScene->CheckEndGame();
        gameScene->CheckNoMove();
        CheckShuffle();
    });
    return true;
}

// Takes plain candies in the colour of the side whose turn it is, and none once the level is
// complete.
bool GameBoard::FlyToDuelist(Ref<Object> piece) {
    if (isComplete || !IsPlainCandyOf(piece, isPlayerTurn ? pvpPlayerCandy : pvpBossCandy)) return false;
    const Ref<PvpTargetBoard> targets = PvpTargetBoard::Instance;
    const Vec2 target = (isPlayerTurn ? targets->playerCandyImage : targets->bossCandyImage)->Position();
    // Each side plays its own collect sound, since the opponent's falls silent once it has won.
    const auto land = [this, forPlayer = isPlayerTurn](Ref<Object> landed) {
        DePool(landed);
        forPlayer ? ScoreForPlayer() : ScoreForOpponent();
    };
    MovementUtils::MoveTileToUiPos(piece, target, WhileAlive(this, land));
    return true;
}

void GameBoard::ScoreForPlayer() {
    Sound(SoundName::MoveCollect);
    // The opponent's win has ended the duel; a player's candy still in the air counts for nothing.
    if (isPvpBossWin) return;
    // With a target of 20 and 19 collected, the count becomes 20 and left is 0, which completes
    // the goal. Later arrivals make left negative, so the display below is held at 0.
    const int left = level->GetFirstGoal<BossPvPGoal>()->playerTarget - ++pvpPlayerCollectCandy;
    gameState.pvpBossComplete = left <= 0;
    PvpTargetBoard::Instance->DisplayTargetPlayer(std::max(left, 0));
    if (gameState.pvpBossComplete) {
        Sound(SoundName::PvpBossLose);
        pvpBoss->Lose();
        pvpPlayer->Win();
    } else {
        pvpPlayer->PlayerCollect();
        pvpPlayer->AddIdle();
    }
}

void GameBoard::ScoreForOpponent() {
    // Stands before the sound, unlike in ScoreForPlayer, so surplus candies land silently.
    if (isPvpBossWin) return;
    Sound(SoundName::MoveCollect);
    const int left = level->GetFirstGoal<BossPvPGoal>()->bossTarget - ++pvpBossBossCollectCandy;
    isPvpBossWin = left <= 0;
    PvpTargetBoard::Instance->DisplayTargetBoss(std::max(left, 0));
    if (isPvpBossWin) {
        // Locked at once, because the level is closed by LoseDuel only when the turn ends.
        inputLocked = true;
        Sound(SoundName::PvpBossWin);
        pvpBoss->Win();
        pvpPlayer->Lose();
    } else {
        pvpPlayer->BossCollect();
        pvpPlayer->AddIdle();
        pvpBoss->AddIdle();
    }
}

bool GameBoard::FlyToFrog(Ref<Object> piece) {
    if (isComplete || !IsPlainCandyOf(piece, FrogPrince::Instance->Color())) return false;
    Fly(piece, FrogModeController::Instance->collectTransform->Position(), [this, piece] {
        // The frog is credited first; CountArrival then updates the goals and gives the piece
        // back.
        FrogPrince::Instance->CollectCandy(1);
        CountArrival(piece);
    });
    return true;
}

// Returning false lets FlyToTarget try the goal widgets, so while the boss swings its axe a candy
// can still count for an ordinary goal.
bool GameBoard::FlyToAxeBoss(Ref<Object> piece) {
    const Ref<Candy> candy = piece->Get<Candy>();
    if (!newBoss1 || newBoss1->isTurning || isComplete) return false;
    // Unlike the parrot and the frog, this boss also takes special candies, as long as the colour
    // fits.
    if (!candy || candy->color != newBoss1->takeDamageColor) return false;
    if (IsNormalCandy(piece)) candy->ShowExplosionFx(fxPool);
    // The stun comes when the candy sets off, the damage when it arrives.
    newBoss1->Stun();
    Fly(piece, newBoss1->collectCandy->Position(), [this, piece] {
        CountArrival(piece);
        gameScene->CheckEndGame();
        newBoss1->TakeDamage(1);
        // Won at once, so that the candies cleared after the last blow stay on the board.
        if (newBoss1->IsDead() && !std::exchange(gameState.newboss1Killed, true)) gameScene->CheckEndGame();
    });
    return true;
}

// The place for pieces that no opponent has claimed. It returns false if no open goal wants the
// piece, and the caller then has to deal with it.
bool GameBoard::FlyToGoalWidget(Ref<Object> piece) {
    const Ref<GoalUiElement> widget = GetCollectGoalUiElement(piece);
    if (!widget) return false;
    if (IsNormalCandy(piece)) piece->Get<Tile>()->ShowExplosionFx(fxPool);
    Fly(piece, widget->collectPos->Position(), [this, piece] { CountArrival(piece); });
    return true;
}

// Collectables are matched by type and never by colour. Of the candies, special ones and counter
// bombs are refused. Returns an empty reference when nothing fits.
Ref<GoalUiElement> GameBoard::GetCollectGoalUiElement(Ref<Object> piece) const {
    if (const auto item = piece->Get<Collectable>()) {
        return FindWidget<CollectCollectableGoal>(
            *gameUi, Widgets::Open, [item](const auto& goal) { return goal.collectableType == item->type; });
    }
    if (!IsNormalCandy(piece) || piece->Has<CounterBomb>()) return {};
    // Generic, because the two kinds of goal below are different types that both offer
    // SwitchCandyType.
    const auto wantsColor = [color = piece->Get<Candy>()->color](const auto& goal) {
        return goal.SwitchCandyType() == color;
    };
    // A monkey that fits an open colour goal counts there first; the goal for monkeys is asked
    // only if that finds nothing.
    if (const auto widget = FindWidget<CollectCandyGoal>(*gameUi, Widgets::Open, wantsColor)) return widget;
    if (piece->Has<CandyMonkey>()) return FindWidget<CollectMonekeyCandyGoal>(*gameUi, Widgets::Open, wantsColor);
    return {};
}

Ref<GoalUiElement> GameBoard::GetBugGoalEmelentUI() const {
    // Looks through all widgets, not just the open ones, so the bug goal is found even after it
    // has been met.
    return FindWidget<CollectSpecialBlockGoal>(
        *gameUi, Widgets::All, [](const auto& goal) { return goal.specialBlockType == SpecialBlockType::Bug; });
}
