/*
 * Runs the side panel by two values: `state` says whether it is out, and `animated` blocks tabs
 * and closing during a slide. OpenTab goes through AnimatedShow to SlideIn, and Close through
 * AnimatedShow to SlideOut and OnSlidOut, while DoFade dims the map on its own clock. The
 * remaining methods pass news between the panel, the inbox, the quests and the map.
 */
#include "meta/panel/QuestAndMessengePopup.h"

#include "foundation/GameSetting.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/panel/ScrollViewHandle.h"
#include "meta/prompts/UpdateVersionListerner.h"
#include "meta/quests/QuestSystem.h"
#include "meta/rewards/BoxGiftManager.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "scenes/controls/CanvasUtilities.h"
#include "scenes/map/LevelScene.h"

#include <algorithm>

namespace {
constexpr float FADE_SECONDS = 1;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float WIND_UP_SECONDS = 0.1f;
const Vec2 WIND_UP{-50, 0};
const Vec2 OVERSHOOT{100, 0};
} // namespace

void QuestAndMessengePopup::OnCreate() {
    // Set before the steps below, because the inbox reaches the panel through it to set the
    // message dot.
    instance = this;
    // Read before any slide has moved the panel, as this is the place that closing returns it to.
    hidePos = object->AnchoredPosition();
    FitListsToScreen();
    PushPutOffVersion();
    LightTabs(true, true);
    ShowContents(false);
    DoFade(false);
    QuestSystem::Instance().QuestNotice();
    MessengerSystem::Instance().MessengetNotice();
}

void QuestAndMessengePopup::FitListsToScreen() const {
    if (!CanvasScaleUI::ScreenLonger()) return;
    for (const auto list : {questScrollView, messengeScrollView}) {
        // An aspect value of 0.8 would turn a list 800 high into one 1000 high.
        list->SetSize({list->Size().x, list->Size().y / canvasScalerUI->AspectPercent()});
    }
}

// A version that is already listed is not added twice, whatever id its message has. The notice's
// flag is cleared only once the message has been pushed.
void QuestAndMessengePopup::PushPutOffVersion() {
    auto& notice = UpdateVersionListerner::Latest();
    if (!notice.isStoreMessage || MessengerSystem::Instance().IsMessengeExist(notice.updateVersion)) return;
    Messenger message{.value = notice.updateVersion,
                      .specialValue = notice.updateLink,
                      .messengerName = notice.updateTitle,
                      .description = notice.updateMessage,
                      .messengeEvent = MessengerEvent::UpdateVersion};
    // PushMessenger tells messages apart by id, so the id must be there before the push.
    message.InstanceID();
    MessengerSystem::Instance().PushMessenger(message);
    notice.isStoreMessage = false;
    Log::Info("Push Messenge");
}

// A press during a slide is ignored. If the panel is already out, only the tab changes.
void QuestAndMessengePopup::OpenTab(CurrentTabActive tab) {
    if (animated) return;
    ChangedTab(tab);
    if (state == LocalState::Showing) return;
    ShowContents(true);
    AnimatedShow(true);
    // The state changes as the slide starts, but Close still does nothing until `animated` is
    // cleared at its end.
    state = LocalState::Showing;
}

void QuestAndMessengePopup::ChangedTab(CurrentTabActive currentTab) {
    LightTabs(currentTab == CurrentTabActive::QuestTab, currentTab == CurrentTabActive::MessengeTab);
    onTabChanged.Raise(currentTab);
}

void QuestAndMessengePopup::Close() {
    if (state == LocalState::Showing && !animated) AnimatedShow(false);
}

void QuestAndMessengePopup::AnimatedShow(bool isShow) {
    Tweens::KillAll(object);
    animated = true;
    DoFade(isShow);
    if (isShow) {
        SlideIn();
    } else {
        SlideOut();
    }
}

void QuestAndMessengePopup::DoFade(bool isShow) const {
    // Fading out takes 1 second but sliding out only 0.7, so the panel can be reopened while the
    // old fade still runs. Left alive, that fade would switch the background off under the open
    // panel.
    Tweens::KillAll(questPanel);
    if (isShow) {
        questPanel->SetAlpha(0);
        questPanel->object->SetActive(true);
        Tweens::Fade(questPanel, GameSetting::AlphaBackgroundDialog, FADE_SECONDS);
    } else {
        Tweens::Fade(questPanel, 0, FADE_SECONDS).OnComplete(this, [this] { questPanel->object->SetActive(false); });
    }
}

void QuestAndMessengePopup::SlideIn() {
    Tweens::AnchoredMove(object, showingPos->AnchoredPosition(), SLIDE_SECONDS).OnComplete(this, [this] {
        // Raised while `animated` is still set, so a handler that calls Close or OpenTab here has
        // no effect.
        OnQuestAndMessagePopupShowCompleted.Raise();
        animated = false;
    });
}

// The panel first draws back 50 to the left, then runs 100 past its hidden place. Hidden at x 600,
// it reaches 700 here, and OnSlidOut brings it back to 600.
void QuestAndMessengePopup::SlideOut() {
    Log::Info("HideAnimation");
    Sequence(object)
        .Append(Tweens::LocalMoveBy(object, WIND_UP, WIND_UP_SECONDS).SetEase(Ease::InOutSine))
        .Append(Tweens::AnchoredMove(object, hidePos + OVERSHOOT, SLIDE_SECONDS))
        .OnComplete(this, [this] { OnSlidOut(); });
}

// The panel counts as hidden from the far point on, and the closed event is raised there. Tabs
// stay blocked until the last move ends, so a handler cannot reopen the panel from the event.
void QuestAndMessengePopup::OnSlidOut() {
    state = LocalState::Hiding;
    ShowContents(false);
    OnQuestAndMessagePopupClosedCompleted.Raise();
    Tweens::AnchoredMove(object, hidePos, SLIDE_SECONDS).OnComplete(this, [this] {
        animated = false;
        LightTabs(true, true);
    });
}

void QuestAndMessengePopup::ShowContents(bool shown) const {
    questTabContainer->SetActive(shown);
    messengeTabContainer->SetActive(shown);
    closeButtonObj->object->SetActive(shown);
}

void QuestAndMessengePopup::LightTabs(bool quests, bool messages) const {
    questImage->sprite = quests ? activeQuestBtnSprite : deactiveQuestBtnSprite;
    messengeImage->sprite = messages ? activeMessengeBtnSprite : deactiveMessengeBtnSprite;
}

void QuestAndMessengePopup::UpdateQuestNotice(bool notice) const { questNoticeImage->object->SetActive(notice); }

void QuestAndMessengePopup::UpdateMessengerNotice(bool notice) const { messengeNoticeImage->object->SetActive(notice); }

// Close does nothing if the panel is hidden or sliding, and the map is scrolled all the same.
// Boxes are matched by text: a threshold of 30 fits the value "30" but not "030". The first match
// wins, and without one the map stays where it is.
void QuestAndMessengePopup::GotoGiftBoxInMap(const Messenger& messenge) {
    Close();
    if (!BoxGiftManager::instance) return;
    for (const auto box : BoxGiftManager::instance->GiftBoxes()) {
        if (std::to_string(box->starToActivedBox) != messenge.value) continue;
        levelScene->MoveToTarget(box->object);
        return;
    }
}

void QuestAndMessengePopup::UpdateMessengeAfterClick(const Messenger& messenge) {
    if (messenge.messengeEvent == MessengerEvent::UpdateVersion) App::GetServices().links->Open(messenge.specialValue);
    if (messenge.messengeEvent == MessengerEvent::OpenBox) GotoGiftBoxInMap(messenge);
}

void QuestAndMessengePopup::ShowClaimTutorial() const {
    Log::Info("ShowClaimTutorial");
    AllowLeaving(false);
}

void QuestAndMessengePopup::DisableTutorial() const {
    Log::Info("DisableTutorial");
    AllowLeaving(true);
}

void QuestAndMessengePopup::AllowLeaving(bool allowed) const {
    closeButtonObj->interactable = allowed;
    closeXButtonObj->interactable = allowed;
    // The image may sit below its button, so the control is looked up through the parents. The
    // quest tab is left usable.
    messengeImage->object->GetInParents<Control>()->interactable = allowed;
}

void QuestAndMessengePopup::PushMessenger() const { messengeScrollviewHandle->PushItem(); }

void QuestAndMessengePopup::UpdateQuestAfterClaim(Ref<UIItemHolder> item, int newCount) const {
    questScrollviewHandle->Claim(item, newCount);
}

void QuestAndMessengePopup::UpdateItemUI() const { questScrollviewHandle->Refresh(); }

// An item that is already held is not added again, so a row may register more than once.
void QuestAndMessengePopup::AddenQuestUIItem(Ref<UIItemHolder> item) {
    if (std::ranges::find(questItemViews, item) == questItemViews.end()) questItemViews.push_back(item);
}

// The callback is taken by value, so the coroutine has its own copy after the wait; an empty one
// is skipped.
Routine QuestAndMessengePopup::IEInitScrollView(CallBack callback) {
    co_await EndOfFrame();
    if (callback) callback();
}
