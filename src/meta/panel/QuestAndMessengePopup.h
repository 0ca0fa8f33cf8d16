#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "meta/inbox/Messenger.h"
#include "platform/core/Event.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

#include <vector>

class CanvasScaleUI;
class Control;
class ScrollViewHandle;
class UIItemHolder;

enum class CurrentTabActive { MessengeTab, QuestTab };

/// The panel that slides in from the map's right edge, with a tab for the quests and one for the inbox. Despite its
/// name it is part of the map, not of the popup stack. It is authored where it stands when hidden.
class QuestAndMessengePopup : public Component {
public:
    enum class LocalState { Showing, Hiding };

    static inline Ref<QuestAndMessengePopup> instance;
    static inline Event<> OnQuestAndMessagePopupShowCompleted;
    static inline Event<> OnQuestAndMessagePopupClosedCompleted;

    /// The faces of the two tab buttons, each on or below its button.
    Ref<Image> messengeImage, questImage;
    Ref<Object> questTabContainer, messengeTabContainer;
    /// The area around the panel, and the cross.
    Ref<Control> closeButtonObj, closeXButtonObj;
    Sprite activeQuestBtnSprite, deactiveQuestBtnSprite, activeMessengeBtnSprite, deactiveMessengeBtnSprite;
    Ref<Object> showingPos;
    /// Darkens the map.
    Ref<Image> questPanel;
    Ref<CanvasScaleUI> canvasScalerUI;
    Ref<Object> questScrollView, messengeScrollView;
    Ref<ScrollViewHandle> questScrollviewHandle, messengeScrollviewHandle;
    Ref<Image> questNoticeImage, messengeNoticeImage;
    Ref<LevelScene> levelScene;
    /// For the authored controls that bring a tab's page to the front. They follow the panel, not the tab buttons:
    /// a tab pressed during a slide is ignored, and its page must stay behind too.
    Event<CurrentTabActive> onTabChanged;

    LocalState State() const { return state; }
    void OnQuestBtnClick() { OpenTab(CurrentTabActive::QuestTab); }
    void OnMessengeBtnClick() { OpenTab(CurrentTabActive::MessengeTab); }
    void ChangedTab(CurrentTabActive currentTab);
    void OnShow(CurrentTabActive currentTab) { ChangedTab(currentTab); }
    void OnCloseButtonClick() { Close(); }
    void Close();
    void AnimatedShow(bool isShow);
    bool IsSliding() const { return animated; }

    void UpdateQuestNotice(bool notice) const;
    void UpdateMessengerNotice(bool notice) const;
    /// Slides out and scrolls the map to the message's box.
    void GotoGiftBoxInMap(const Messenger& messenge);
    void UpdateMessengeAfterClick(const Messenger& messenge);
    /// A claimed message's row removes itself, which leaves nothing to do.
    static void UpdateMessengeAfterClaim(const Messenger& /*messenge*/) {}

    /// Between these two the panel can be neither closed nor switched to the inbox.
    void ShowClaimTutorial() const;
    void DisableTutorial() const;

    void PushMessenger() const;
    void UpdateQuestAfterClaim(Ref<UIItemHolder> item, int newCount) const;
    void UpdateItemUI() const;
    void AddenQuestUIItem(Ref<UIItemHolder> item);
    static Routine IEInitScrollView(CallBack callback);

private:
    void OnCreate() override;
    void FitListsToScreen() const;
    static void PushPutOffVersion();
    void OpenTab(CurrentTabActive tab);
    void ShowContents(bool shown) const;
    void LightTabs(bool quests, bool messages) const;
    void AllowLeaving(bool allowed) const;
    void DoFade(bool isShow) const;
    void SlideIn();
    void SlideOut();
    void OnSlidOut();

    std::vector<Ref<UIItemHolder>> questItemViews;
    bool animated = false;
    Vec2 hidePos{0};
    LocalState state = LocalState::Hiding;
};
