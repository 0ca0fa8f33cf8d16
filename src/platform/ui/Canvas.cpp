/*
 * Fits the outermost canvases to the picture and brings the pointer to the controls on them.
 * Active canvases enter a shared list, and a hit test walks their object trees to find what is in
 * front at a point. `RoutePointer` feeds each frame's pointer state to one gesture, which decides
 * between a click and a drag.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Errors.h"
#include "platform/core/Input.h"
#include "platform/core/PerGame.h"
#include "platform/core/Screen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far, in world units, the pointer moves before a press becomes a drag.
constexpr float DRAG_THRESHOLD = 0.25f;

PerGame<std::vector<Ref<Canvas>>> activeCanvases;

// Asks from the parent upwards, so the canvas cannot find itself.
bool IsOutermost(const Canvas& canvas) { return !canvas.object->Parent()->GetInParents<Canvas>(); }

/// Finds the frontmost object on any canvas that stops the pointer at a point.
class HitTest {
public:
    explicit HitTest(Vec2 worldPoint) : point(worldPoint) {
        for (const auto canvas : *activeCanvases) {
            // Inner canvases are reached through their parents' children; starting from them as
            // well would pass over the clips and groups above them.
            if (IsOutermost(*canvas)) Look(*canvas->object, canvas->object->Parent()->LocalToWorld(), canvas->sorting);
        }
    }

    Ref<Object> hit;

private:
    static bool StopsPointer(const Object& object) {
        const auto control = object.Get<Control>();
        const auto image = object.Get<Image>();
        return (control && control->IsEnabled()) || (image && image->IsEnabled() && image->blocksPointer);
    }

    void Look(Object& object, const Affine& parentSpace, Sorting sorting) {
        if (!object.IsActive()) return;
        if (const auto group = object.Get<CanvasGroup>(); group && !group->blocksPointer) return;
        if (const auto canvas = object.Get<Canvas>(); canvas && canvas->overrideSorting) sorting = canvas->sorting;

        const Affine space = parentSpace * object.LocalToParent();
        const Rect bounds = space.Bounds(object.LocalRect());
        const bool inside = bounds.Contains(point) && bounds.min != bounds.max;
        // Parents come before children and siblings go in order, so with `>=` the later one wins
        // at equal sorting. A rectangle shrunk to a point is never hit.
        if (inside && StopsPointer(object) && (!hit || sorting >= hitSorting)) {
            hit = &object;
            hitSorting = sorting;
        }
        // Without a `Clip`, children that stick out of their parent can still be hit, so the walk
        // goes on.
        if (!inside && object.Has<Clip>()) return;
        for (const auto& child : object.ChildList()) Look(*child, space, sorting);
    }

    Vec2 point;
    Sorting hitSorting;
};

bool IsUsable(Ref<Control> control) {
    if (!control || !control->IsActiveAndEnabled() || !control->interactable) return false;
    // One group that is not interactable, at any height above the control, is enough to disable
    // it.
    for (Ref<Object> object = control->object; object; object = object->Parent()) {
        if (const auto group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

Ref<Control> DragTakerAbove(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        if (const auto control = object->Get<Control>(); IsUsable(control) && control->TakesDrags()) return control;
    }
    return {};
}

/// One press of the pointer, from going down to coming up.
class Gesture {
public:
    void Begin(Vec2 point) {
        start = last = point;
        dragging = false;
        pressed = Ui::ControlAt(point);
        dragTaker = DragTakerAbove(HitTest(point).hit);
        // The pressed control and the drag taker are often the same one, which must hear of the
        // press once.
        if (dragTaker && dragTaker != pressed) dragTaker->OnPress();
        if (pressed) pressed->OnPress();
    }

    void Continue(Vec2 point) {
        // Asked each time, since the control may have been disabled or destroyed during the press.
        if (!IsUsable(dragTaker)) return;
        // The threshold counts only until the drag begins; after that even small moves are passed
        // on.
        if (!dragging && glm::distance(point, start) < DRAG_THRESHOLD) return;
        dragging = true;
        // Forgetting the pressed control means that a drag ends without a click. A button inside a
        // dragged list is released at once, while the drag taker itself hears of its release in
        // `End`.
        if (const auto button = std::exchange(pressed, {}); button && button != dragTaker) button->OnRelease();
        // `last` is still the starting point at the first call, so the distance spent on the
        // threshold is not lost.
        dragTaker->OnDrag(std::exchange(last, point), point);
    }

    void End(Vec2 point) {
        // Both are emptied before the calls below, so a callback that throws leaves nothing of
        // this press behind.
        const Ref<Control> button = std::exchange(pressed, {});
        const Ref<Control> dragged = std::exchange(dragTaker, {});
        if (dragged && dragged != button) dragged->OnRelease();
        if (button) button->OnRelease();
        // Sliding off the control before letting go cancels the click.
        if (button && Ui::ControlAt(point) == button) button->OnClick();
    }

private:
    Ref<Control> pressed;
    Ref<Control> dragTaker;
    Vec2 start{0}, last{0};
    bool dragging = false;
};
PerGame<Gesture> gesture;

} // namespace

void Canvas::Fit() {
    if (!IsOutermost(*this)) return;
    const Vec2 view = Screen::View().Size();
    const Vec2 unitsPerPixel = view / Vec2(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    // With 0.01 units per pixel across and 0.02 down, a match of 0 gives 0.01, 1 gives 0.02 and
    // 0.5 their geometric mean, about 0.014. Unset takes the smaller, 0.01.
    const float scale = match ? std::pow(unitsPerPixel.x, 1 - *match) * std::pow(unitsPerPixel.y, *match)
                              : std::min(unitsPerPixel.x, unitsPerPixel.y);
    object->SetScale(scale);
    // Divided by the scale, so that the scaled canvas covers the view exactly, even when its shape
    // differs from the reference.
    object->SetSize(view / scale);
}

void Canvas::OnActivate() {
    activeCanvases->emplace_back(this);
    Fit();
}

void Canvas::OnDeactivate() { std::erase(*activeCanvases, Ref<Canvas>(this)); }

namespace Ui {

// Also true over an image that blocks the pointer and over a control that is not interactable.
bool IsPointerOverControl() { return static_cast<bool>(HitTest(Input::PointerPosition()).hit); }

Ref<Control> ControlAt(Vec2 point) {
    if (!Screen::View().Contains(point)) return {};
    const Ref<Object> hit = HitTest(point).hit;
    // The hit may be an image inside a button, so the control is looked for upwards. If the
    // nearest one is unusable, the answer is none rather than one further up.
    const Ref<Control> control = hit ? hit->GetInParents<Control>() : Ref<Control>();
    return IsUsable(control) ? control : Ref<Control>();
}

bool TakesClicks(Ref<Control> control) {
    if (!IsUsable(control)) return false;
    for (Ref<Object> object = control->object; object; object = object->Parent()) {
        if (const auto group = object->Get<CanvasGroup>(); group && !group->blocksPointer) return false;
    }
    return true;
}

void RoutePointer() {
    Errors::Contain([point = Input::PointerPosition()] {
        // Press, hold and release are handled in this order, so that a press and release within
        // one frame still make a click.
        if (Input::PointerPressed()) gesture->Begin(point);
        if (Input::PointerHeld()) gesture->Continue(point);
        if (Input::PointerReleased()) gesture->End(point);
        if (Input::WheelDelta() == 0) return;
        if (const auto scrolled = DragTakerAbove(HitTest(point).hit)) scrolled->OnWheel(Input::WheelDelta());
    });
}

void FitCanvases() {
    for (const auto canvas : *activeCanvases) canvas->Fit();
}

} // namespace Ui
