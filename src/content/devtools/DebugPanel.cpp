/*
 * Builds the developer's tools on two overlay canvases, one for the debug panel with its log and
 * the console, the other for the frame time. AddDeveloperOverlay is the way in. AddDebugPanel
 * makes a hidden panel and hands one ButtonGrid first to AddToolButtons and then to
 * AddInspectorButtons, so the grid's running column and height carry over from one group to the
 * next. A press on a grid button goes to DebugUI::OnOff as well as to the button's own action.
 */
#include "content/devtools/DevTools.h"
#include "content/parts/Parts.h"
#include "devtools/capture/Photograph.h"
#include "devtools/panel/Cheats.h"
#include "devtools/panel/DebugUI.h"
#include "devtools/panel/FPSDisplay.h"
#include "devtools/panel/Inspector.h"
#include "foundation/kit/Debug.h"
#include "platform/objects/Template.h"
#include "platform/ui/Controls.h"

namespace {

/// Adds buttons to the panel in rows of three. Each closes the panel, to show what it has done.
class ButtonGrid {
public:
    explicit ButtonGrid(Ref<DebugUI> debugUi) : panel(debugUi) {}

    // A row that is partly filled is closed first, so that the heading gets a line to itself. The
    // first heading stands at 850 and the six tools at 756 and 662. The sixth has already opened a
    // new row, so the next heading stands at 568 with no gap.
    void AddHeading(const std::string& text) {
        if (column > 0) StartRow();
        AddLabel(panel->Root, text, text, Theme::Outlined(40), {{0, y}});
        StartRow();
    }

    Ref<Object> Add(const std::string& name, const std::string& label, Hue hue, std::function<void()> action) {
        // Columns 0, 1 and 2 lie at x -350, 0 and 350, around the middle of the panel. The face is
        // 8 smaller than the pitch, which leaves the gap between neighbours.
        const Vec2 at{static_cast<float>(column - 1) * PITCH.x, y};
        const Ref<Object> button = AddButtonFace(panel->Root, name, "", hue, {at, PITCH - 8.f});
        AddLabel(button, "Caption", label, Theme::Outlined(25, hue), {{0, 5}, PITCH - Vec2(50, 20)});
        Event<>& onClick = button->Add<Button>()->onClick;
        onClick.Subscribe(panel, &DebugUI::OnOff);
        onClick.Subscribe(panel, std::move(action));
        if (++column == COLUMNS) StartRow();
        return button;
    }

private:
    static constexpr int COLUMNS = 3;
    static constexpr Vec2 PITCH{350, 94};

    void StartRow() {
        column = 0;
        y -= PITCH.y;
    }

    Ref<DebugUI> panel;
    int column = 0;
    float y = 850;
};

Ref<Object> AddOverlayCanvas(Ref<Object> scene, const char* name) {
    // PANEL is higher than the STAGE order of the capture scenes, so the tools stay in front of
    // the pictures there.
    const Ref<Object> canvas = AddCanvas(scene, name, {DevOrder::LAYER, DevOrder::PANEL})->object;
    canvas->tag = DEVELOPER_OVERLAY_TAG;
    return canvas;
}

constexpr TextStyle LOG_STYLE{
    .size = 22, .typeface = Typeface::Bold, .align = Align::Left, .verticalAlign = VerticalAlign::Bottom};

void AddConsole(Ref<Object> canvas) {
    const auto console = canvas->Add<DeveloperConsole>();
    const Place strip{{0, Theme::BANNER_HEIGHT / 2}, {1080, Theme::BANNER_HEIGHT}, Anchor::BOTTOM};
    const Ref<Image> ground = AddPicture(canvas, "Console", "", strip);
    ground->color = BLACK.WithAlpha(0.85f);
    // The console component sits on the canvas and only its view is switched off, so hiding the
    // lines leaves the component's own object active.
    console->view = ground->object;
    console->view->SetActive(false);
    console->text = AddLabel(console->view, "Lines", "", LOG_STYLE, {.size = strip.size - Vec2(24, 8)});
    canvas->Add<OnOffDebug>();
}

Ref<TestMirror> AddMirror(Ref<Object> canvas) {
    const auto mirror = canvas->Add<TestMirror>();
    mirror->questEvent = QuestEvent::CollectBug;
    mirror->number = 10;
    mirror->starNumber = 10;
    mirror->fakeGameVersion = "99.0";
    mirror->fakeGameTittle = "New version";
    mirror->fakeGameDescription = "This is only a test.";
    return mirror;
}

/// The cheat acts as soon as it exists, so it is made only on request.
void BuildProgressCheat(Ref<Object> root) {
    const auto cheat = root->Add<UnlockAllLevel>();
    cheat->UnlockLevel = 200;
    cheat->AddCoin = 10000;
    cheat->unlockShovel = cheat->unlockBulldozer = cheat->unlockMiniTwister = true;
}

void ToggleDemonstrations() {
    constexpr const char* NAME = "Demonstrations";
    // The same constant names the template and the search, so a second press finds what the first
    // one made and takes it away.
    if (const Ref<Object> shown = Object::Find(NAME)) {
        shown->Destroy();
    } else {
        Template(NAME, BuildDemonstrations).Instantiate();
    }
}

void AddToolButtons(ButtonGrid& grid, Ref<DebugUI> panel) {
    // One mirror serves both message buttons. The lambdas hold their own copy of the Ref, because
    // this variable is gone by the time of a press.
    const Ref<TestMirror> mirror = AddMirror(panel->object);
    grid.AddHeading("Tools");
    grid.Add("UnlockAll", "Unlock everything", Hue::Orange,
             [] { Template("ProgressCheat", BuildProgressCheat).Instantiate(); });
    grid.Add("BoxMessage", "Fake box message", Hue::Orange,
             [mirror] { mirror->PushMessenger(MessengerEvent::OpenBox); });
    grid.Add("UpdateMessage", "Fake update message", Hue::Orange,
             [mirror] { mirror->PushMessenger(MessengerEvent::UpdateVersion); });
    grid.Add("SendEvent", "Send test event", Hue::Green, DebugUI::SendEvent);
    grid.Add("ClearLog", "Clear log", Hue::Green, [panel] { panel->ClearLog(); });
    grid.Add("Demos", "Demonstrations", Hue::Green, ToggleDemonstrations);
}

void AddInspectorButtons(ButtonGrid& grid) {
    grid.AddHeading("Inspector");
    // A new entry in this list gets its button without a change here. The rows start at 474 and
    // the log's top edge is at -550, so eleven rows, or 33 buttons, fit above the log.
    for (const ClickFunction& function : ClickFunction::All()) {
        const std::string& method = function.attribute.methodName;
        const Ref<Object> button =
            grid.Add(function.className + "." + method, function.className + "\n" + method, Hue::Blue, function.click);
        button->Add<CanvasGroup>();
        button->Add<InspectorButton>(function);
    }
}

void AddDebugPanel(Ref<Object> canvas) {
    const auto panel = canvas->Add<DebugUI>();
    panel->Root = AddShade(canvas, "DebugPanel", Theme::DARK_CHOCOLATE.WithAlpha(0.96f))->object;
    // Only Root is hidden. The DebugUI is on the canvas and the Debug button lies outside Root, so
    // the panel can be opened again. Root must be set before the grid is used, because ButtonGrid
    // adds its parts to it.
    panel->Root->SetActive(false);
    panel->text = AddLabel(panel->Root, "Log", "", LOG_STYLE, {{0, -680}, {1040, 260}});
    Brannock::DEBUG::Init(panel->text, true);

    ButtonGrid grid(panel);
    AddToolButtons(grid, panel);
    AddInspectorButtons(grid);

    const Place corner{{-95, -42}, {180, 76}, Anchor::TOP_RIGHT};
    AddButtonFace(canvas, "Debug", "Debug", Hue::Grey, corner)
        ->Add<Button>()
        ->onClick.Subscribe(panel, &DebugUI::OnOff);
}

/// Keeps its object through later scenes.
class Lasting : public Component {
private:
    void OnCreate() override { object->KeepAcrossScenes(); }
};

} // namespace

void AddDeveloperOverlay(Ref<Object> scene) {
    // A scene that asks for the overlay while a console exists keeps the one it has, and gets no
    // second set of canvases.
    if (DeveloperConsole::Instance) return;
    const Ref<Object> canvas = AddOverlayCanvas(scene, "DeveloperOverlay");
    canvas->Add<Lasting>();
    AddDebugPanel(canvas);
    AddConsole(canvas);

    const Ref<Object> frameTime = AddOverlayCanvas(scene, "FrameTime");
    frameTime->Add<FPSDisplay>()->label = frameTime->AddChild("Label")->Add<Text>();
}
