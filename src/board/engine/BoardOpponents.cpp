// The board's side of the three bosses and the duel.

#include "board/engine/BoardHelpers.h"

#include "modes/boss/BossController.h"
#include "modes/boss/HealthBar.h"
#include "modes/boss/NewBoss1.h"
#include "modes/boss/NewBoss2.h"
#include "modes/boss/RowGrowController.h"
#include "modes/duel/MicroCua.h"
#include "modes/duel/PvPBoss.h"
#include "modes/duel/PvpAvatars.h"
#include "modes/duel/PvpTargetBoard.h"
#include "modes/duel/PvpTurnSwitchController.h"
#include "scenes/GameScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/steps/Steps.h"

using namespace BoardHelpers;

namespace {

// Sets up the bosses and the duel for a level and plays the opponents' turns. The reset methods
// first drop the opponent of the previous level and then build a new one if the level asks for it.
// In a duel, PassDuelTurn runs at the end of a settle and either lets the opponent swap or gives
// the turn back. The opponent's swap goes through HandleSwap, the same grid and the same settle,
// with isPlayerTurn telling whose candies count.
constexpr float OPPONENT_THINKING_TIME = 0.5f;
constexpr float PVP_Boss_Wait_Animation = 0.2f;
constexpr float POINTER_RIDE_TIME = 0.35f;

// A plain function, so that it can also be handed to While as a condition.
template <class Step> bool IsTutorialAt() { return TutorialController::Instance->IsRunningStep<Step>(); }

template <class T> void Dismiss(Ref<T>& opponent) {
    // The member is emptied before the object is discarded, so nothing that runs meanwhile can
    // reach it through the board.
    if (opponent) Discard(std::exchange(opponent, nullptr)->object);
}

} // namespace

void GameBoard::ResetLevelDataBoss() {
    Dismiss(currentBoss);
    if (level->boss.type == BossType::None) return;
    const Ref<Object> boss = bossPrefabs.at(level->boss.type).Instantiate(bossHolder);
    boss->SetAnchoredPosition({0, 0});
    currentBoss = boss->Get<BossController>();
    currentBoss->SetUp(level->boss);
    healthBar->object->SetActive(true);
    UpdateBossHealthBar();
}

void GameBoard::ResetLevelDataNewBoss1() {
    Dismiss(newBoss1);
    const auto* goal = level->GetFirstGoal<KillNewBoss1Goal>();
    if (!goal) return;
    newBoss1 = newBoss1Prefab.Instantiate(bossHolder)->Get<NewBoss1>();
    newBoss1->SetUp(*goal);
    healthBar->object->SetActive(true);
    SetHealthBar(goal->health, goal->health);
}

void GameBoard::ResetLevelDataNewBoss2() {
    Dismiss(newBoss2);
    const auto* goal = level->GetFirstGoal<KillNewBoss2Goal>();
    if (!goal) return;
    newBoss2 = newBoss2Prefab.Instantiate(bossHolder)->Get<NewBoss2>();
    newBoss2->SetUp(*goal);
    healthBar->object->SetActive(false);
}

void GameBoard::ResetLevelDataPvpBoss() {
    Dismiss(pvpTurnController);
    Dismiss(pvpBoss);
    Dismiss(pvpPlayer);
    // These resets stand before the test for a duel goal, so they apply to other levels too.
    // CountCascade gives no compliments while isPlayerTurn is false.
    isPlayerTurn = true;
    isPvpBossWin = false;
    pvpPlayerCollectCandy = pvpBossBossCollectCandy = 0;
    const auto* goal = level->GetFirstGoal<BossPvPGoal>();
    if (!goal) return;

    pvpPlayerCandy = ShownColor(goal->playerColor);
    pvpBossCandy = ShownColor(goal->bossColor);
    PvpTargetBoard::Instance->Setup(pvpPlayerCandy, pvpBossCandy, *goal);
    pvpBoss = pvpBossPrefab.Instantiate(pvpBossHolder)->Get<PvpBossAnimation>();
    pvpPlayer = pvpPlayerPrefab.Instantiate(pvpPlayerHolder)->Get<PvpPlayerAnimation>();
    pvpTurnController = Object::Create("PvpTurnSwitch")->Add<PvpTurnSwitchController>();
    // Needs both avatars, so it comes after they are created.
    pvpTurnController->SetUp(pvpPlayer->object, pvpBoss->object);
    pvpTurnController->SetTurnPlayer(true);
}

void GameBoard::SetHealthBar(int currentHealth, int maxHealth) {
    // The cast comes before the division, so 3 of 12 gives 0.25 and not 0. A maximum of zero gives
    // an empty bar.
    const float fraction = maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0;
    healthBar->SetAmout(std::to_string(currentHealth), fraction);
}

void GameBoard::UpdateBossHealthBar() {
    SetHealthBar(currentBoss->currentHealth, currentBoss->maxHealth);
    CheckKilledBoss();
}

void GameBoard::CheckKilledBoss() {
    // The flag is exchanged only once the boss is dead, so the end of the game is checked a single
    // time however often the bar is updated afterwards.
    if (currentBoss->IsDead() && !std::exchange(gameState.bossKilled, true)) gameScene->CheckEndGame();
}

// The boss loses its turn if it was hit. isTurning stays set after the blow until RestAxeBoss
// clears it in the settle, and meanwhile FlyToAxeBoss turns candies away, so those in the
// destroyed row do not hurt the boss.
Routine GameBoard::AxeBossTurn() {
    if (newBoss1->takeDamageInTurn || newBoss1->isTurning || newBoss1->IsDead()) co_return;
    newBoss1->isTurning = true;
    co_await newBoss1->DestroyARow(Random::Range(0, level->height));
    co_await Seconds(WAIT_A_ACTION_TIME);
}

void GameBoard::RestAxeBoss() const {
    if (!newBoss1) return;
    newBoss1->isTurning = false;
    newBoss1->ResetState();
}

Routine GameBoard::ParrotTurn() {
    if (newBoss2->skilled || newBoss2->AttackCount() > 0 || newBoss2->IsDead()) co_return;
    // Set before the wait, so that a second call during the skill returns at once.
    newBoss2->skilled = true;
    co_await newBoss2->IE_Skill();
    newBoss2->SetAttackCount(NewBoss2::AttackRate);
}

// Called when a move has fully settled. If it was the opponent's move, the turn simply goes back
// to the player; otherwise the opponent plays, provided moves are left.
Routine GameBoard::PassDuelTurn() {
    if (IsTutorialAt<WaitingCollectStep>()) OnMatchEnded.Raise();
    if (!isPlayerTurn) co_return HandTurnToPlayer();
    isPlayerTurn = false;
    // A step of its own, because the swap leads to a new settle that stops the one waiting here.
    // The new settle waits in turn until this step has ended.
    if (currentLimit > 0) co_await RunStep(pvpBossMatch());
}

void GameBoard::HandTurnToPlayer() {
    isPlayerTurn = true;
    Sound(SoundName::PvpTurnSwitch);
    pvpTurnController->SetTurnPlayer(true);
}

void GameBoard::LoseDuel() {
    // The opponent has already gloated; the level only ends, so that no candy still in the air can win it.
    gameScene->EndGame();
    gameScene->OpenLosePopup();
    inputLocked = true;
}

Routine GameBoard::pvpBossMatch() {
    Log::Info("Set Boss Turn!!!!");
    isPlayerTurn = false;
    Sound(SoundName::PvpTurnSwitch);
    pvpTurnController->SetTurnPlayer(false);
    co_await Seconds(OPPONENT_THINKING_TIME);

    Log::Info("Boss Swap");
    // The swaps are looked up after this wait, so that they match the board as it is when the
    // opponent moves.
    co_await While(IsTutorialAt<PvpThreeStep>);
    std::vector<Swap> swaps = DetectPossibleSwaps();
    if (swaps.empty()) {
        // Without a possible swap the opponent passes. The turn goes back before CheckShuffle, so
        // the player is the next to move.
        HandTurnToPlayer();
        co_return CheckShuffle();
    }
    const Swap swap = PvPBoss().GetBetterSwap(swaps);
    // Both places are noted before the swap moves the pieces or a match clears them.
    const Vec2 from = HomeOf(swap.tileA);
    const Vec2 to = HomeOf(swap.tileB);

    pvpBoss->MatchAnimation();
    RowGrowController::Instance->FadeInCell(from, 0);
    RowGrowController::Instance->FadeInCell(to, 1);
    pvpBoss->AddIdle();
    co_await Seconds(PVP_Boss_Wait_Animation);
    co_await MicroCua::Instance->IeAppear(from);

    // The pointer moves beside the piece rather than as its child, since the piece may go to its pool.
    Tweens::Move(MicroCua::Instance->object, to, SWAP_DURATION);
    Sound(SoundName::PvpBoosLaugh);
    // Stands in for the first piece a player would pick; HandleSwap supplies the second.
    selectedTile = swap.tileA;
    HandleSwap(swap.tileB, false);
    co_await Seconds(POINTER_RIDE_TIME);
    PutOpponentPointerAway();
}

// Does nothing outside a duel. Tweens are stopped first so that the ride to the second cell cannot
// go on while the pointer hides. Cells 0 and 1 are the two that pvpBossMatch faded in.
void GameBoard::PutOpponentPointerAway() {
    if (!pvpBoss) return;
    Tweens::KillAll(MicroCua::Instance->object);
    Start(MicroCua::Instance->IeHide());
    for (const int cell : {0, 1}) RowGrowController::Instance->FadeOutCell({}, cell);
}

// One reaction plays at most; the plain sound is left for levels with none of the three bosses.
void GameBoard::LoseEffect() {
    if (currentBoss) return currentBoss->PlayWinAnimation();
    if (newBoss2) return newBoss2->Win();
    if (newBoss1) return newBoss1->Win();
    Sound(SoundName::Lose);
}
