/*
 * Marks the side whose turn it is by scale and colour. SetUp or InitReferences must have supplied
 * both avatars before a turn is shown. Select and UnSelect scale over 0.2 s, while Reset sets the
 * scale directly.
 */
#include "modes/duel/PvpTurnSwitchController.h"

#include "modes/duel/PvpAvatars.h"
#include "platform/tween/Tween.h"
#include "scenes/decorations/SwitchColorSpine.h"

void PvpTurnSwitchController::SetUp(Ref<Object> playerAvatar, Ref<Object> bossAvatar) {
    player = playerAvatar;
    boss = bossAvatar;
}

void PvpTurnSwitchController::InitReferences() {
    // The first character found of each kind is taken; `at` throws if the scene has none.
    SetUp(Object::FindAll<PvpPlayerAnimation>().at(0)->object, Object::FindAll<PvpBossAnimation>().at(0)->object);
}

void PvpTurnSwitchController::SetTurnPlayer(bool isPlayerTurn) {
    // One side grows to 1.1 while the other shrinks to 0.9.
    Select(isPlayerTurn ? player : boss);
    UnSelect(isPlayerTurn ? boss : player);
}

void PvpTurnSwitchController::DisplayBothPlayerAndBoss() {
    Select(player);
    Select(boss);
}

void PvpTurnSwitchController::Reset() {
    for (const Ref<Object> avatar : {player, boss}) {
        avatar->Get<SwitchColorSpine>()->Select();
        avatar->SetScale(1);
    }
}

void PvpTurnSwitchController::Select(Ref<Object> avatar) {
    Tweens::Scale(avatar, selecctScale, timeForScale);
    avatar->Get<SwitchColorSpine>()->Select();
}

void PvpTurnSwitchController::UnSelect(Ref<Object> avatar) {
    Tweens::Scale(avatar, unSelectScale, timeForScale);
    avatar->Get<SwitchColorSpine>()->UnSelect();
}
