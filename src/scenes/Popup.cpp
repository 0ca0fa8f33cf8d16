/*
 * Raises a popup's open event on its first run and closes it in one guarded pass, either at once
 * or after the closing animation.
 */
#include "scenes/Popup.h"

#include "platform/animation/Animator.h"
#include "scenes/BaseScene.h"

namespace {
constexpr float CLOSE_SECONDS = 0.5f;
}

void Popup::OnCreate() { animator = Get<Animator>(); }

void Popup::OnFirstRun() {
    if (!closing) onOpen.Raise();
}

void Popup::Close() {
    if (closing) return;
    // Set before the listeners run, so a handler of `onClose` that calls `Close` again returns at
    // once.
    closing = true;
    onClose.Raise();
    if (parentScene) parentScene->ClosePopup(object);
    if (animator) {
        animator->Play("Close");
        Start(DestroyPopup());
    } else {
        CloseProgress();
    }
}

Routine Popup::DestroyPopup() {
    co_await Seconds(CLOSE_SECONDS);
    CloseProgress();
}

void Popup::CloseProgress() {
    if (onCloseCallBack) onCloseCallBack();
    object->Destroy();
}
