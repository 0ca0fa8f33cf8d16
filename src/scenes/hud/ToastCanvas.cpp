/*
 * Gives each toast its own copy of the template, so several can be up together, each with its own
 * two seconds.
 */
#include "scenes/hud/ToastCanvas.h"

#include "foundation/TaskUtil.h"
#include "platform/draw/Text.h"

namespace {

constexpr float TOAST_SECONDS = 2;

} // namespace

void ToastCanvas::ShowToast(const std::string& toast) {
    const Ref<Object> shown = toastText.Instantiate(object);
    shown->GetInChildren<Text>()->text = toast;
    TaskUtil::Schedule(this, WhileAlive(shown, [shown] { shown->Destroy(); }), TOAST_SECONDS);
}
