/*
 * Runs the parrot boss: its health, its countdown and its attack on the candies of its colour.
 * SetUp and the end of each attack set the countdown to AttackRate, and SetAttackCount keeps the
 * number on screen in step. IE_Skill gathers the candies and has Snatch remove them one after
 * another. The animation class plays the clips and now and then a gesture.
 */
#include "modes/boss/NewBoss2.h"

#include "board/engine/GameBoard.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/Candy.h"
#include "foundation/sound/SoundPlayer.h"
#include "modes/boss/NewBoss2Move.h"
#include "platform/animation/Rig.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "scenes/effects/EffectLife.h"
#include "scenes/hud/GameUi.h"

#include <algorithm>

namespace {

constexpr float FEATHERS_LIFETIME = 1.2f;
constexpr float PAUSE_AFTER_ATTACK = 0.2f;

void ShowCountdown(int moves) { GameBoard::Instance->gameUi->newBoss2Move->SetMove(moves); }

} // namespace

void NewBoss2::SetUp(const KillNewBoss2Goal& goal) {
    bubble->SetActive(true);
    // Must be set before the icon is chosen, because RuntimeColor works from it.
    color = goal.color;
    Health = goal.Health;
    DisplayCurrentHealthBar();
    collectImage->sprite = PuzzleMatchManager::Instance->candyData.GetCandyColorData(RuntimeColor()).graphic;
    SetAttackCount(AttackRate);
}

void NewBoss2::OnDeactivate() {
    for (const Ref<Object> effect : fxList) {
        // Effects that have already ended leave empty references in the list.
        if (effect) effect->Destroy();
    }
}

void NewBoss2::SetAttackCount(int moves) {
    // A count below 0 is held at 0, so -1 is stored and shown as 0.
    attackCount = std::max(0, moves);
    ShowCountdown(attackCount);
}

CandyColor NewBoss2::RuntimeColor() const { return ShownColor(color); }

void NewBoss2::DisplayCurrentHealthBar() { healthText->text = std::to_string(Health); }

void NewBoss2::TakeDamage(int damage) {
    // Hits after the last one are ignored, so the losing clip and sound start only once.
    if (IsDead()) return;
    SoundPlayer::Instance->PlayOneShot(SoundName::HitBoss);
    Health = std::max(0, Health - damage);
    DisplayCurrentHealthBar();
    if (IsDead()) {
        bossAnimation->Lose();
        SoundPlayer::Instance->PlayOneShot(SoundName::ParrotLose);
    } else {
        bossAnimation->Hit();
        bossAnimation->AddIdle();
    }
}

void NewBoss2::Win() {
    bossAnimation->Win();
    SoundPlayer::Instance->PlayOneShot(SoundName::ParrotWin);
}

void NewBoss2::GetDestroyCandies(Ref<GameBoard> board) {
    candies = board->AllOnGrid<Candy>();
    std::erase_if(candies, [wanted = RuntimeColor()](Ref<Candy> candy) { return candy->color != wanted; });
}

Routine NewBoss2::IE_Skill() {
    const Ref<GameBoard> board = GameBoard::Instance;
    GetDestroyCandies(board);
    // Only forgets the effects of the attack before; each of those was given its own time to end.
    fxList.clear();
    SoundPlayer::Instance->PlayOneShot(SoundName::ParrotSkill);
    bossAnimation->Attack();
    bossAnimation->AddIdle();
    // Goes through a copy, so a new call of GetDestroyCandies during a wait cannot upset the loop.
    // Each candy is awaited in turn: at 0.15 seconds each, 10 candies take about 1.5 seconds, and
    // the pause comes on top.
    for (const Ref<Candy> candy : std::vector(candies)) co_await Snatch(board, candy);
    co_await Seconds(PAUSE_AFTER_ATTACK);
    SetAttackCount(AttackRate);
}

Routine NewBoss2::Snatch(Ref<GameBoard> board, Ref<Candy> candy) {
    SoundPlayer::Instance->PlayOneShot(SoundName::BoomExplosion);
    const Ref<Object> effect = fxList.emplace_back(parrotFxPrefab.Instantiate());
    effect->SetPosition(candy->Position());
    co_await Seconds(focusRateTime);

    // The candy may have left the grid during the wait, and its old cell may then hold another
    // piece.
    if (board->IsOnGrid(candy->object)) {
        board->SetTile({}, candy->x, candy->y);
        // Started on the board and not awaited, so the next candy need not wait for this one to
        // vanish.
        board->Start(board->KillTile(candy));
    }
    effect->Get<Rig>()->Play("explore");
    effect->Add<DestroyAfter>(FEATHERS_LIFETIME);
}

void NewBoss2Animation::OnFirstRun() { Get<Rig>()->onComplete.Subscribe(this, &NewBoss2Animation::OnClipComplete); }

void NewBoss2Animation::Attack() { Get<Rig>()->Play(attack); }

void NewBoss2Animation::AddIdle() {
    // A volley of hits would otherwise queue an idle for each of them.
    if (Get<Rig>()->CurrentClip() != idle) Get<Rig>()->Queue(idle, Repeat::Loop);
}

void NewBoss2Animation::Hit() { Get<Rig>()->Play(hit, Repeat::Once, 1); }

void NewBoss2Animation::Lose() { Get<Rig>()->Play(lose, Repeat::Loop); }

void NewBoss2Animation::Win() { Get<Rig>()->Play(win, Repeat::Loop); }

void NewBoss2Animation::OnClipComplete(const std::string& clip) {
    // The first draw decides whether there is a gesture and the second which one, so at a rate of
    // 0.3 each has a chance of 0.15.
    if (clip != idle || Random::Value() >= gestureRandomRate) return;
    const bool first = Random::Value() < 0.5f;
    Get<Rig>()->Play(first ? gesture1 : gesture2);
    SoundPlayer::Instance->PlayOneShot(first ? SoundName::ParrotGesture1 : SoundName::ParrotGesture2);
    AddIdle();
}
