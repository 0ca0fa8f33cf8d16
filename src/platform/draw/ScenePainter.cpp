/*
 * Paints the scene in two stages: a walk down the tree collects visible drawables with their
 * placements, then each of them draws through a painter of its own. Masks are gathered over the
 * whole walk before anything draws, so a mask counts wherever it stands in the tree. The second
 * stage may run again when glyphs overflow, and reuses what the walk collected.
 */
#include "platform/draw/ScenePainter.h"

#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/core/Screen.h"
#include "platform/draw/Renderers.h"
#include "platform/ui/Canvas.h"

namespace {

template <class T> T* AsEnabled(Component& component) {
    return Object::Is<T>(component) && component.IsEnabled() ? static_cast<T*>(&component) : nullptr;
}

Affine PosedPlace(const Object& object) {
    const Pose& pose = object.pose;
    return Affine::From(object.LocalPosition() + pose.offset, object.Rotation() + pose.rotation,
                        object.Scale() * pose.scale);
}

} // namespace

const DrawList& ScenePainter::Paint() {
    view = Screen::View();
    drawables.clear();
    masks.clear();
    Collect(Object::Root(), {.clip = view});

    PaintCollected();
    // First the glyphs of earlier frames make way; only if this frame's own do not fit does the atlas grow.
    for (bool grow = false; glyphs.HasOverflowed() && glyphs.StartOver(grow); grow = true) PaintCollected();
    // Waits until the last attempt, since each new one clears the list and fills it afresh.
    list.Finish();
    return list;
}

// `state` is a copy, so what an object changes reaches its descendants but not its siblings.
void ScenePainter::Collect(Object& object, Inherited state) {
    // Poses are applied before the place and alpha of this object are read from its pose just
    // below.
    for (const auto& component : object.ComponentList()) {
        if (auto* animator = AsEnabled<Animator>(*component)) animator->ApplyPoses();
    }
    state.transform = state.transform * PosedPlace(object);
    state.poseAlpha *= object.pose.alpha;
    CollectComponents(object, state);
    for (const auto& child : object.ChildList()) {
        if (child->IsActive()) Collect(*child, state);
    }
}

void ScenePainter::CollectComponents(const Object& object, Inherited& state) {
    bool clipsChildren = false;
    // Canvas, group alpha and masks are settled in a pass of their own, so a drawable gets the
    // same placement whether it comes before or after them on the object.
    for (const auto& component : object.ComponentList()) {
        if (const auto* canvas = AsEnabled<Canvas>(*component)) {
            // The outermost canvas decides the sorting for all below it, unless a nested one
            // overrides it.
            if (canvas->overrideSorting || !state.canvas) state.canvas = canvas->sorting;
        } else if (const auto* group = AsEnabled<CanvasGroup>(*component)) {
            state.groupAlpha *= group->alpha;
        } else if (const auto* mask = AsEnabled<SpriteMask>(*component)) {
            masks.push_back(state.transform.Bounds(Rect::Around(Vec2(0), mask->size)));
        } else if (AsEnabled<Clip>(*component)) {
            clipsChildren = true;
        }
    }
    for (const auto& component : object.ComponentList()) {
        auto* drawable = AsEnabled<Drawable>(*component);
        if (!drawable) continue;
        // Outside a canvas a drawable ignores group alpha and clips, even below an object that has
        // them, and sorts by its own place.
        const Placement placement = drawable->inCanvas
                                        ? Placement{state.transform, state.poseAlpha * state.groupAlpha, state.clip,
                                                    state.canvas.value_or(drawable->sorting)}
                                        : Placement{state.transform, state.poseAlpha, view, drawable->sorting};
        if (placement.alpha * drawable->color.a > 0) drawables.push_back({drawable, placement});
    }
    // This comes after the drawables are placed, so a clip cuts the children but not its own
    // object. Intersecting means that a nested clip can only narrow the one above. The bounds are
    // upright, so a turned object clips to the box around it.
    if (clipsChildren) state.clip = state.clip.Intersection(state.transform.Bounds(object.LocalRect()));
}

void ScenePainter::PaintCollected() {
    list.Clear();
    for (const Placed& placed : drawables) {
        Painter painter(*placed.drawable, placed.placement, masks, list, glyphs);
        Errors::Contain([&] { placed.drawable->Draw(painter); });
    }
}
