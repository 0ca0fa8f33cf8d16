/*
 * Builds a panel that hangs on the screen's right edge and holds a quest list and an inbox, chosen
 * by two tabs. AddSidePanel sets the order: sliding panel, tabs with the tutorial shade, frame,
 * both lists, cross. Later siblings cover earlier ones, and the lists look the frame up by name,
 * so this order matters twice. The builders share one QuestAndMessengePopup, whose fields they
 * fill and whose handlers they subscribe to the buttons. Each list's page listens to the popup's
 * onTabChanged and shows or hides itself.
 */
#include "content/meta/Meta.h"
#include "content/meta/PanelRows.h"
#include "content/parts/Dialog.h"
#include "foundation/GameSetting.h"
#include "meta/inbox/MesseageUIController.h"
#include "meta/panel/PanelCompanions.h"
#include "meta/panel/QuestAndMessengePopup.h"
#include "meta/panel/QuestUIController.h"
#include "meta/panel/ScrollViewHandle.h"
#include "platform/ui/ScrollView.h"
#include "scenes/controls/CanvasUtilities.h"
#include "scenes/map/Culling.h"
#include "scenes/map/LevelScene.h"
#include "tutorial/CollectQuestTutorialController.h"

#include <algorithm>

namespace {

using Panel = Ref<QuestAndMessengePopup>;

constexpr float PANEL_WIDTH = 900;
/// The panel's share of the screen's height, so that it grows with its lists on a long screen.
constexpr float PANEL_BOTTOM = 0.12f, PANEL_TOP = 0.85f;
// The extra 24 leave 12 on either side of the centred rows.
const Vec2 LIST_SIZE{ROW_WIDTH + 24, 1220};
const Vec2 TAB_SIZE{160, 160};
/// Enough to cover any screen from wherever the panel stands.
const Vec2 EVERYWHERE{6000, 6000};

/// Shows its object while a list shows nothing but its two spacers.
class EmptyListHint : public Component {
public:
    explicit EmptyListHint(Ref<Object> listContent) : content(listContent) {}

private:
    // The list is counted anew each frame, so no code that adds or removes rows has to tell the
    // hint.
    void OnFrame() override {
        // A doomed row still stands among the children, so it is left out here. Two spacers and
        // one live row make 3 and hide the hint; once that row is doomed or inactive the count is
        // 2 and the hint shows.
        const auto shows = std::ranges::count_if(
            content->ChildList(), [](const auto& child) { return child->IsActive() && !child->IsDoomed(); });
        // Just the alpha changes. The object stays active, so the check goes on running while the
        // hint is hidden.
        Get<CanvasGroup>()->alpha = shows <= 2 ? 1 : 0;
    }

    Ref<Object> content;
};

void AddEmptyListHint(Ref<Object> well, Ref<Object> content, std::string text) {
    // The hint hangs beside the content, not in it, so it neither scrolls with the rows nor counts
    // itself as one.
    const Ref<Object> hint = AddGroup(well, "Empty");
    hint->Add<CanvasGroup>();
    hint->Add<EmptyListHint>(content);
    AddRig(hint, "Girl", "Rigs/Girl", "idle", {}, 1.1f);
    AddLabel(hint, "Text", std::move(text), Theme::Body(46, Theme::CARAMEL), {{0, -130}, {600, 220}});
}

// The parts of a finished list that the quest and inbox builders still have to pass on to their
// controllers.
struct List {
    Ref<Object> container;
    Ref<ScrollView> view;
    Ref<Object> bottomSpacer;
    Ref<ScrollViewHandle> handle;
};

// Nests container, page, well, view and content, from the outside in. The panel must already have
// its "Frame" child, so AddPanelFrame has to run first. The container is handed out while the page
// inside it follows the tabs, so the two can be switched independently.
List AddList(Panel panel, CurrentTabActive tab, const std::string& title, std::string emptyText) {
    const Ref<Object> container = AddLayer(panel->object->FindChild("Frame"), title + "Container");
    const Ref<Object> page = AddLayer(container, "Page");
    panel->onTabChanged.Subscribe(page, [page, tab](CurrentTabActive chosen) { page->SetActive(chosen == tab); });
    AddRibbon(page, title, {{0, -20}, {600, 170}, Anchor::TOP});

    const Ref<Object> well = AddPicture(page, "Well", "ui/Inset", {{0, -26}, LIST_SIZE})->object;
    const Ref<ScrollView> view = AddLayer(well, title + "List")->Add<ScrollView>();
    view->object->Stretch(8);
    view->object->Add<Clip>();
    view->content = AddGroup(view->object, "Content", {.size = {ROW_WIDTH, 0}, .anchor = Anchor::TOP});
    // With the pivot at the top, the content grows downwards from height 0 as rows come in. A
    // pivot in the middle would push half of that growth up out of the view.
    view->content->SetPivot(Anchor::TOP);
    view->content->Add<VeticleGroupCustom>()->fitToChildren = true;
    // This spacer and the bottom one are the two that EmptyListHint allows for; a third permanent
    // child would keep the hint hidden for good.
    AddGroup(view->content, "TopSpacer", {.size = {0, 4}});
    AddEmptyListHint(well, view->content, std::move(emptyText));

    const Ref<ScrollViewHandle> handle = view->object->Add<ScrollViewHandle>();
    handle->content = view->content;
    // Rows added later land behind the bottom spacer among the children. It is handed out so that
    // a controller can move it to the end again.
    return {container, view, AddGroup(view->content, "BottomSpacer", {.size = {0, 8}}), handle};
}

Ref<QuestUIController> AddQuestList(Panel panel) {
    const List list = AddList(panel, CurrentTabActive::QuestTab, "Quests", "All done!\nPlay on to find new quests.");
    panel->questTabContainer = list.container;
    // The view's parent is the well, so this field covers the inset, the hint and the rows
    // together.
    panel->questScrollView = list.view->object->Parent();
    panel->questScrollviewHandle = list.handle;

    const Ref<QuestUIController> quests = panel->object->Add<QuestUIController>();
    // The handle and the controller share one row template here. The inbox differs: its handle
    // gets bare rows with a UIItemHolder, and the two visible kinds of message go to the
    // controller.
    quests->questItemPrefab = list.handle->itemPrefab = {"QuestRow", BuildQuestRow};
    quests->content = list.view->content;
    quests->bottomPaddingTranform = list.bottomSpacer;
    quests->optimizeScrollView = panel->object->Add<OptimizeScrollView>();
    quests->optimizeScrollView->scollRect = list.view;
    quests->optimizeScrollView->rectTransfrom = list.view->object;
    return quests;
}

void AddInbox(Panel panel) {
    const List list =
        AddList(panel, CurrentTabActive::MessengeTab, "Inbox", "No messages.\nCollect stars to earn gift boxes!");
    panel->messengeTabContainer = list.container;
    panel->messengeScrollView = list.view->object->Parent();
    panel->messengeScrollviewHandle = list.handle;
    list.handle->itemPrefab = {"Row", [](Ref<Object> row) { row->Add<UIItemHolder>(); }};

    const Ref<MesseageUIController> inbox = panel->object->Add<MesseageUIController>();
    inbox->giftBoxMessagePrefab = {"GiftBoxRow", BuildGiftBoxRow};
    inbox->updateMessagePrefab = {"UpdateRow", BuildUpdateRow};
    inbox->content = list.view->content;
    inbox->bottomFixingTranform = list.bottomSpacer;
    inbox->scrollView = list.view;
}

struct Tab {
    Ref<Button> button;
    Ref<Image> face;
    Ref<Image> dot;
};

// Shared by the tab's own dot and the quest tab's claim dot, which therefore lie exactly on top of
// each other.
const Place DOT_PLACE{{-62, 62}, {56, 56}};

/// The tabs hang on the panel's left edge, so they are all that shows of it while it is hidden.
Tab AddTab(Panel panel, std::string name, std::string_view icon, float y) {
    const Ref<Object> tab = AddGroup(panel->object, std::move(name), {{-66, y}, TAB_SIZE, Anchor::TOP_LEFT});
    const Ref<Image> face = AddPicture(tab, "Face", "ui/TabActive", {{10, 0}, TAB_SIZE + Vec2(0, 20)});
    // Turned by 90 degrees, the 160 by 180 face is 180 wide and 160 high. Its shift of 10 keeps
    // the left edge at -80 but takes the right edge to 100 instead of 80, where the frame, added
    // later, covers the join.
    face->object->SetRotation(90);
    AddIcon(tab, "Icon", icon, {{-4, 0}, {122, 122}});
    return {MakePlainButton(tab), face, AddNoticeDot(tab, "Dot", DOT_PLACE)};
}

/// Returns the quest tab, which alone lies over `tutorialShade`.
Ref<Button> AddTabs(Panel panel, Ref<Object> tutorialShade) {
    panel->activeQuestBtnSprite = panel->activeMessengeBtnSprite = Sprite("ui/TabActive");
    panel->deactiveQuestBtnSprite = panel->deactiveMessengeBtnSprite = Sprite("ui/Tab");

    const Tab inbox = AddTab(panel, "InboxTab", "icons/Mail", -340);
    inbox.button->onClick.Subscribe(panel, &QuestAndMessengePopup::OnMessengeBtnClick);
    panel->messengeImage = inbox.face;
    panel->messengeNoticeImage = inbox.dot;

    // Lifts the shade over what the panel holds so far, the inbox tab included. The quest tab has
    // to be added after this call, or it would be darkened too.
    tutorialShade->SetAsLastSibling();
    const Tab quests = AddTab(panel, "QuestTab", "icons/Quest", -160);
    quests.button->onClick.Subscribe(panel, &QuestAndMessengePopup::OnQuestBtnClick);
    panel->questImage = quests.face;
    panel->questNoticeImage = quests.dot;
    return quests.button;
}

Ref<Button> AddTabsAndTutorial(Panel panel) {
    const Ref<Image> shade =
        AddShade(panel->object, "TutorialShade", BLACK.WithAlpha(GameSetting::AlphaBackgroundDialog));
    shade->object->SetSizeDelta(EVERYWHERE);
    shade->object->SetActive(false);

    const auto tutorial = panel->object->Add<CollectQuestTutorialController>();
    tutorial->blackTutorialScreen = shade->object;
    tutorial->tabQuestButton = AddTabs(panel, shade->object);
    tutorial->tutorialHand = AddPointingHand(tutorial->tabQuestButton->object, {-44, -30});
    // Placed from the panel's centre: -900 / 2 - 560 = -1010. While the panel is hidden its centre
    // lies 450 beyond the screen's right edge, so the middle of the hint stands 560 inside that
    // edge.
    AddLabel(shade->object, "Hint", "You finished a quest!\nTap to claim your reward.", Theme::Outlined(60),
             {.at = {-PANEL_WIDTH / 2 - 560, 140}, .size = {860, 200}});
    return tutorial->tabQuestButton;
}

// The full-screen button is added before the panel and so lies beneath it: a press beside the
// panel reaches the button and closes the panel.
Panel AddSlidingPanel(Ref<Object> canvas) {
    const Ref<Image> shade = AddShade(canvas, "Shade", BLACK.WithAlpha(0));
    // At alpha 0 nobody can see the shade, so it must not swallow presses either.
    shade->blocksPointer = false;
    const Ref<Button> outside = AddLayer(canvas, "OutsidePanel")->Add<Button>();

    const Panel panel =
        AddGroup(canvas, "Panel", {{PANEL_WIDTH / 2, 0}, {PANEL_WIDTH, 0}})->Add<QuestAndMessengePopup>();
    // Both x anchors sit on the right edge, and the centre is 450 beyond it, which puts a panel
    // 900 wide just off the screen. Its own height is 0, so the anchors alone decide it: 0.85 -
    // 0.12 = 0.73 of the canvas.
    panel->object->SetAnchors({1, PANEL_BOTTOM}, {1, PANEL_TOP});
    // A marker that draws nothing. At an anchored x of -900 / 2 - 8 = -458 the panel stands fully
    // on screen, with a gap of 8 at the right edge.
    panel->showingPos = AddGroup(canvas, "ShowingPlace", {.at = {-PANEL_WIDTH / 2 - 8, 0}});
    panel->questPanel = shade;
    panel->closeButtonObj = outside;
    outside->onClick.Subscribe(panel, &QuestAndMessengePopup::OnCloseButtonClick);
    return panel;
}

void AddPanelFrame(Panel panel) {
    // AddList finds this object by the name "Frame", so the two must be renamed together.
    const Ref<Image> frame = AddPicture(panel->object, "Frame", "ui/Panel");
    frame->object->Stretch();
    // Without this, a press on an empty part of the panel would fall through to the button behind
    // it and close the panel.
    frame->blocksPointer = true;
}

void AddCross(Panel panel) {
    const Ref<AnimatedButton> cross = AddCloseButton(panel->object);
    cross->object->name = "ClosePanel";
    cross->object->SetAnchoredPosition({-60, -34});
    cross->onClick.Subscribe(panel, &QuestAndMessengePopup::OnCloseButtonClick);
    panel->closeXButtonObj = cross;
}

} // namespace

void AddSidePanel(Ref<LevelScene> scene, Ref<Object> screen) {
    const Ref<Canvas> canvas = AddLayer(screen, "SidePanel")->Add<Canvas>(Sorting("Hud", 50));
    const Panel panel = AddSlidingPanel(canvas->object);
    panel->levelScene = scene;
    panel->canvasScalerUI = screen->Get<CanvasScaleUI>();
    const Ref<Button> questTab = AddTabsAndTutorial(panel);
    AddPanelFrame(panel);
    // A second dot besides the tab's own: that one belongs to the popup, this one to the quest
    // controller, so each can be switched without regard to the other.
    AddQuestList(panel)->notificationIcon = AddNoticeDot(questTab->object, "ClaimDot", DOT_PLACE)->object;
    AddInbox(panel);
    AddCross(panel);
}
