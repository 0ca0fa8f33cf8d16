/*
 * Loads popups, lays a panel beneath each and fades those panels in and out. LoadPopup waits for
 * the template, pushes the panel and the popup onto their stacks and then calls the opener, which
 * starts the fade. ClosePopup uses the popup's place in its stack to find the panel. ClearAllPopup
 * empties both stacks and raises timesCleared, by which a waiting load learns that it is no longer
 * wanted.
 */
#include "scenes/BaseScene.h"

#include "foundation/GameSetting.h"
#include "platform/core/Time.h"
#include "platform/objects/Template.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float FADE_SECONDS = 0.2f;

Ref<Object> Pop(std::vector<Ref<Object>>& stack) {
    if (stack.empty()) return {};
    const Ref<Object> top = stack.back();
    stack.pop_back();
    return top;
}

} // namespace

Routine BaseScene::OpenPopupAsync(std::string popupName, Opened<Popup> onOpened, bool alphaEqualOne) {
    // Everything is captured by value, because the callback runs after the load, when this call
    // has already returned.
    return LoadPopup(std::move(popupName), [=, this](Ref<Popup> popup, Ref<Image> panel) {
        FadeInPanel(panel, alphaEqualOne, {});
        if (onOpened) onOpened(popup);
    });
}

Routine BaseScene::OpenPopupAsyncSpecial(std::string popupName, Opened<Popup> onOpened, bool alphaEqualOne,
                                         CallBack closeCallBack) {
    return LoadPopup(std::move(popupName), [=, this](Ref<Popup> popup, Ref<Image> panel) {
        // The popup can go away while its panel is still fading in, so the callback is tied to the
        // popup's life.
        FadeInPanel(panel, alphaEqualOne, WhileAlive(popup, [=] {
                        if (onOpened) onOpened(popup);
                        if (closeCallBack) popup->onCloseCallBack = closeCallBack;
                    }));
    });
}

Routine BaseScene::LoadPopup(std::string popupName, std::function<void(Ref<Popup>, Ref<Image>)> onCreated) {
    // If ClearAllPopup runs during the load, the count goes from, say, 3 to 4, and the routine
    // ends before it has laid a panel or created a popup.
    const int clearedBefore = timesCleared;
    const TemplateRequest request(popupName);
    co_await Until([&request] { return request.IsDone(); });
    if (timesCleared != clearedBefore) co_return;
    if (!request.Result()) throw std::runtime_error("There is no popup " + popupName);

    // Laid before the popup is created, so that it comes earlier among the canvas's children and
    // lies beneath.
    const Ref<Image> panel = LayPanel();
    const Ref<Popup> popup = request.Result().Instantiate(canvas->object)->Get<Popup>();
    popup->parentScene = this;
    // Stacked first, so that the stacks stay in step even if the opener throws or closes the popup at once.
    currentPopups.push_back(popup->object);
    onCreated(popup, panel);
}

Ref<Image> BaseScene::LayPanel() {
    const Ref<Object> panel = canvas->object->AddChild("Panel");
    panel->Stretch();
    const Ref<Image> image = panel->Add<Image>();
    image->color = BLACK.WithAlpha(0);
    image->blocksPointer = true;
    currentPanels.push_back(panel);
    return image;
}

void BaseScene::FadeInPanel(Ref<Image> panel, bool alphaEqualOne, CallBack callback) {
    Start(alphaEqualOne ? FadeInVer2(panel, FADE_SECONDS, std::move(callback))
                        : FadeIn(panel, FADE_SECONDS, std::move(callback)));
}

void BaseScene::RemovePanel(size_t depth) {
    if (currentPanels.empty()) return;
    const auto entry = currentPanels.begin() + static_cast<ptrdiff_t>(std::min(depth, currentPanels.size() - 1));
    // Copied out first, because the erase invalidates the iterator. The panel leaves the stack at
    // once but is destroyed only after its fade.
    const Ref<Object> panel = *entry;
    currentPanels.erase(entry);
    if (panel) Start(FadeOut(panel->Get<Image>(), FADE_SECONDS, WhileAlive(panel, [panel] { panel->Destroy(); })));
}

void BaseScene::ClosePopup(Ref<Object> popup) {
    // Not simply the top: a popup can close under one that has just opened, and its panel would block the scene for
    // good.
    const auto entry = std::ranges::find(currentPopups, popup);
    // A popup that is not on the stack, such as one already taken off, is ignored.
    if (entry == currentPopups.end()) return;
    // The index has to be worked out before the erase below makes the iterator invalid.
    RemovePanel(entry - currentPopups.begin());
    currentPopups.erase(entry);
}

void BaseScene::CloseCurrentPopup() {
    if (currentPopups.empty()) return;
    RemovePanel(currentPopups.size() - 1);
    if (const Ref<Object> top = currentPopups.back()) top->Get<Popup>()->Close();
}

Ref<Popup> BaseScene::GetCurrentPopup() const {
    if (currentPopups.empty()) throw std::runtime_error("Empty popup stack!!!");
    const Ref<Object> top = currentPopups.back();
    // The top entry may refer to an object that is already destroyed, so callers can get null as
    // well as the exception.
    return top ? top->Get<Popup>() : nullptr;
}

void BaseScene::ClearAllPopup() {
    ++timesCleared;
    for (auto* stack : {&currentPanels, &currentPopups}) {
        while (!stack->empty()) {
            if (const Ref<Object> top = Pop(*stack)) top->Destroy();
        }
    }
}

Routine BaseScene::FadeIn(Ref<Image> image, float time, CallBack callback) {
    for (float elapsed = 0; image && elapsed < time; elapsed += Time::Delta()) {
        image->SetAlpha(Lerp(0, GameSetting::AlphaBackgroundDialog, elapsed / time));
        co_await NextFrame();
    }
    // The loop stops short of the full alpha: with 0.2 seconds and frames of 0.06 its last step is
    // at 0.9 of the way. The image is tested again because it may have gone during a wait.
    if (image) image->SetAlpha(GameSetting::AlphaBackgroundDialog);
    if (callback) callback();
}

Routine BaseScene::FadeInVer2(Ref<Image> image, float time, CallBack callback) {
    if (callback) callback();
    image->SetAlpha(0);
    co_await NextFrame();
    if (image) Tweens::Fade(image, GameSetting::AlphaBackgroundDialog, time);
}

Routine BaseScene::FadeOut(Ref<Image> image, float time, CallBack onComplete) {
    const float startAlpha = image->color.a;
    for (float progress = 0; image && progress < 1; progress += Time::Delta() / time) {
        image->SetAlpha(Lerp(startAlpha, 0, progress));
        co_await NextFrame();
    }
    if (onComplete) onComplete();
}
