/*
 * Runs the axe boss: its health, its stun and its attack on a row. TakeDamage lowers the health
 * and notes the hit in takeDamageInTurn, which ResetState clears again. DestroyARow lights the
 * cells, then throws an axe across them and ends once it is past the far edge. The animation class
 * turns these calls into clips and adds gestures while the boss idles.
 */
#include "modes/boss/NewBoss1.h"

#include "board/engine/GameBoard.h"
#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/TaskUtil.h"
#include "foundation/sound/SoundPlayer.h"
#include "modes/boss/RowGrowController.h"
#include "platform/animation/Rig.h"
#include "platform/core/Random.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace {

/// From left to right; empty where there is nothing for an axe to hit.
std::vector<Ref<Object>> CellsToLight(const GameBoard& board, int y) {
    std::vector<Ref<Object>> row;
    for (int x = 0; x < board.level->width; ++x) {
        const auto* block = board.GetLevelTile(x, y)->As<SpecialBlockTile>();
        const bool isSpared = board.IsHole(x, y) || (block && block->type == SpecialBlockType::Unbreakable);
        // A spared cell keeps an empty place, so the index still matches the column.
        row.push_back(isSpared ? nullptr : board.GetBackgroundTile(x, y));
    }
    return row;
}

} // namespace

void NewBoss1::SetUp(const KillNewBoss1Goal& goal) {
    buble->SetActive(true);
    health = maxHealth = goal.health;
    takeDamageColor = ShownColor(goal.color);
    collectCandy->sprite = PuzzleMatchManager::Instance->candyData.GetCandyColorData(takeDamageColor).graphic;
    healthText->text = std::to_string(health);
}

void NewBoss1::OnDeactivate() {
    if (!axe) return;
    // Switched off at once, or it would cut into the board of a restarted level until the frame ends.
    axe->SetActive(false);
    axe->Destroy();
}

void NewBoss1::TakeDamage(int damage) {
    // A damage of 0 must not set takeDamageInTurn, since it is no hit.
    if (damage == 0 || IsDead()) return;
    SoundPlayer::Instance->PlayOneShot(SoundName::HitBoss);
    // Comes before the health falls, because HitMix plays only while the boss is alive; otherwise
    // the last blow would show no hit.
    bossAnimation->HitMix();
    takeDamageInTurn = true;
    health = std::max(0, health - damage);
    healthText->text = std::to_string(health);
    if (IsDead()) Dead();
    GameBoard::Instance->SetHealthBar(health, maxHealth);
}

void NewBoss1::Dead() {
    SoundPlayer::Instance->PlayOneShot(SoundName::NewBoss1Dead);
    bossAnimation->ShowLose();
}

void NewBoss1::ResetState() {
    takeDamageInTurn = false;
    stunining = false;
    bossAnimation->AddIdle();
}

void NewBoss1::Stun() {
    // Further hits do not restart the stun clip until ResetState clears the flag.
    if (stunining) return;
    stunining = true;
    bossAnimation->StunIdle();
}

void NewBoss1::Win() { bossAnimation->ShowWin(); }

Routine NewBoss1::DestroyARow(int y) {
    std::vector<Ref<Object>> row = CellsToLight(*GameBoard::Instance, y);
    const bool fromLeft = Random::Value() > 0.5f;
    // The cells light up in the order in which the axe will cross them.
    if (!fromLeft) std::ranges::reverse(row);
    co_await RowGrowController::Instance->IERun(row);

    SoundPlayer::Instance->PlayOneShot(SoundName::NewBoss1Skill);
    bossAnimation->Attack();
    bossAnimation->AddIdle();
    co_await ThrowAxe(GameBoard::Instance->GetTilePosition(0, y).y, fromLeft);
}

Routine NewBoss1::ThrowAxe(float height, bool fromLeft) {
    const float heading = fromLeft ? 1 : -1;
    // The local reference follows this throw to its end, while the member lets OnDeactivate remove
    // the axe early.
    const Ref<Object> thrown = axe = axeToolPrefab.Instantiate();
    // TOOLSIZEX is negative, so with -12 an axe from the left goes from -12 to 12, and one from
    // the right from 12 to -12.
    thrown->SetPosition({heading * TOOLSIZEX, height});
    co_await NextFrame();

    thrown->GetInChildren<Rig>()->flipX = !fromLeft;
    Tweens::MoveX(thrown, -heading * TOOLSIZEX, ToolMoveDuration).SetFixedStep().OnComplete(thrown, [thrown] {
        thrown->Destroy();
    });
    const float farEdge = GameBoard::Instance->BoardWidth / 2;
    // Multiplying by the heading lets one test serve both directions: on a board 9 wide, an axe
    // from the right is past the edge below -4.5. The wait also ends if the axe is gone, as when
    // the boss is switched off. The tween carries the axe on after this.
    co_await Until([=] { return !thrown || heading * thrown->Position().x > farEdge; });
}

void NewBoss1Animation::OnFirstRun() { Get<Rig>()->onComplete.Subscribe(this, &NewBoss1Animation::OnClipComplete); }

bool NewBoss1Animation::IsAlive() const { return !Get<NewBoss1>()->IsDead(); }

void NewBoss1Animation::Attack() {
    if (IsAlive()) Get<Rig>()->Play(attack);
}

void NewBoss1Animation::AddIdle() {
    if (IsAlive()) Get<Rig>()->Queue(idle, Repeat::Loop);
}

void NewBoss1Animation::StunIdle() {
    if (IsAlive()) Get<Rig>()->Play(stunidle, Repeat::Loop);
}

void NewBoss1Animation::HitMix() {
    if (IsAlive()) Get<Rig>()->Play(hitMix, Repeat::Once, 1);
}

// Has no check for health, since Dead calls it when none is left.
void NewBoss1Animation::ShowLose() { Get<Rig>()->Play(lose, Repeat::Loop); }

void NewBoss1Animation::ShowWin() { Get<Rig>()->Play(win, Repeat::Loop); }

void NewBoss1Animation::Gesture1() {
    Get<Rig>()->Play(gesture1);
    AddIdle();
}

void NewBoss1Animation::Gesture2() {
    Get<Rig>()->Play(gesture2);
    AddIdle();
}

void NewBoss1Animation::OnClipComplete(const std::string& clip) {
    if (clip != idle || !IsAlive()) return;
    // One roll decides between both gestures: with rates of 0.2 each, 0.1 gives the first, 0.3 the
    // second, and 0.4 or more lets the idle go on.
    const float roll = Random::Value();
    if (roll < rateGesture1) {
        SoundPlayer::Instance->PlayOneShot(SoundName::NewBoss1Gesture);
        Gesture1();
    } else if (roll < rateGesture1 + rateGestrue2) {
        TaskUtil::Schedule(
            this, [] { SoundPlayer::Instance->PlayOneShot(SoundName::NewBoss1Gesture02); }, 1);
        Gesture2();
    }
}
