/*
 * Keeps the tree of objects and turns changes of their switches into handler calls. `Refresh`
 * settles which objects are active, and `Create` and `Switch` then compare each component's flags
 * with what they should be, so that a repeated call does nothing. `Switch` also lists components
 * for `RunFirstRuns` and `RunFrameHandlers`. Removal is put off: `Doom` only lists its target, and
 * `DestroyDoomed` runs the last handlers before it frees anything.
 */
#include "platform/objects/Lifecycle.h"

#include "platform/core/Errors.h"
#include "platform/core/PerGame.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace {

struct World {
    std::unique_ptr<Object> root;
    Ref<Object> scene;
    Ref<Object> kept;
    std::vector<Ref<Component>> awaitingFirstRun;
    std::vector<Ref<Component>> perFrame;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
PerGame<World> world;

/// Like `Errors::Contain`, but says whose handler failed.
template <class Handler> void Call(Component& component, Handler handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Errors::Report(fmt::format("{} on \"{}\": {}", boost::core::demangle(typeid(component).name()),
                                   component.object->name, error.what()));
    }
}

} // namespace

Object& Lifecycle::Root() {
    if (!world->root) {
        world->root.reset(new Object("Root"));
        // Set by hand, as `UpdateActivity` reads the parent and the root has none. It must come
        // before the children are added, or they would stay inactive.
        world->root->activeInHierarchy = true;
        world->scene = world->root->AddChild("");
        world->kept = world->root->AddChild("Kept");
    }
    return *world->root;
}

Object& Lifecycle::Scene() {
    Root();
    return *world->scene;
}

Object& Lifecycle::KeptObjects() {
    Root();
    return *world->kept;
}

Ref<Object> Lifecycle::Build(Object& parent, std::string name, const Builder& builder) {
    const Ref<Object> object = AddSleepingChild(parent, std::move(name));
    // While `underConstruction` is set, components added by the builder get no handlers. If the
    // builder throws, the flag stays set, so the half-built object never wakes before it is
    // destroyed.
    try {
        builder(object);
    } catch (...) {
        object->Destroy();
        throw;
    }
    object->underConstruction = false;
    Refresh(*object);
    return object;
}

void Lifecycle::ReplaceScene(const std::string& name, const Builder& builder) {
    // The scene's own node stays, so that handlers on the way out still have somewhere to put objects.
    Object& scene = Scene();
    // Leaves `underConstruction` set on the scene, so that its node sleeps until the builder has
    // filled it.
    WindUp(scene);
    scene.children.clear();
    scene.components.clear();
    DestroyDoomed();

    scene.name = name;
    // If the builder fails, the scene still wakes with whatever was built by then.
    Errors::Contain([&] { builder(&scene); });
    scene.underConstruction = false;
    Refresh(scene);
}

Ref<Object> Lifecycle::AddSleepingChild(Object& parent, std::string name) {
    auto& child = parent.children.emplace_back(new Object(std::move(name)));
    child->parent = &parent;
    child->underConstruction = true;
    return child.get();
}

void Lifecycle::Refresh(Object& object) {
    Components changed;
    UpdateActivity(object, changed);
    SortByScriptOrder(changed);
    // All are created before any is activated, so that activation finds every static instance in place.
    for (const auto component : changed) Create(*component);
    // `Switch` reads the flags afresh, so a component that an earlier handler has already switched
    // does not get the same handler twice.
    for (const auto component : changed) Switch(*component);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    Switch(component);
}

void Lifecycle::UpdateActivity(Object& object, Components& changed) {
    const bool active = object.active && !object.underConstruction && object.parent->activeInHierarchy;
    // An object whose activity stays the same has descendants that are in line already, so the
    // walk ends here. A child switched off below an inactive parent stops here too, and stays off
    // when the parent wakes, as `active` is read again then.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    if (active) ++object.activations;
    for (const auto& component : object.components) {
        // Routines end when the object goes inactive, not when the component is disabled, which is
        // why this is not done in `Switch`.
        if (!active) component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : object.children) UpdateActivity(*child, changed);
}

// Lower orders come first, and within one order the older component, as serials grow with each
// `Attach`: (-1, 7) comes before (0, 2), and that before (0, 5). No two ranks are equal, so the
// sort need not be stable.
std::pair<int, int64_t> Lifecycle::Rank(Ref<Component> component) { return {component->order, component->serial}; }

void Lifecycle::SortByScriptOrder(Components& components) { std::ranges::sort(components, {}, Rank); }

void Lifecycle::Create(Component& component) {
    // `enabled` plays no part here: a disabled component is created too, but not activated.
    if (component.created || !component.object->activeInHierarchy || component.object->IsDoomed()) return;
    // Set before the handler runs, so that a refresh from within `OnCreate` does not create it
    // again.
    component.created = true;
    Call(component, [&] { component.OnCreate(); });
}

void Lifecycle::Switch(Component& component) {
    const bool active = component.created && component.enabled && component.object->activeInHierarchy;
    if (active == component.activated) return;
    component.activated = active;
    if (!active) return Call(component, [&] { component.OnDeactivate(); });

    if (!component.hasRun) world->awaitingFirstRun.emplace_back(&component);
    // A component leaves the list only in `RunFrameHandlers`. One that is switched off and on in
    // between is still listed, and the flag keeps it from being added twice.
    if (component.wantsFrames && !std::exchange(component.listedForFrames, true)) {
        auto& list = world->perFrame;
        // Empty entries must go first, as the search below calls `Rank`, which reads through each
        // reference it meets.
        std::erase(list, Ref<Component>());
        list.emplace(std::ranges::upper_bound(list, Rank(&component), {}, Rank), &component);
    }
    Call(component, [&] { component.OnActivate(); });
}

void Lifecycle::RunFirstRuns() {
    // A first run may activate further components, which land in the fresh list and get their turn
    // in the next round.
    while (!world->awaitingFirstRun.empty()) {
        Components due = std::exchange(world->awaitingFirstRun, {});
        std::erase(due, Ref<Component>());
        SortByScriptOrder(due);
        for (const auto component : due) {
            // A component that is off by now is skipped before `hasRun` is set, so its next
            // activation lists it again. If it is listed twice, `hasRun` stops the second call.
            if (!component->activated || component->object->IsDoomed() || std::exchange(component->hasRun, true))
                continue;
            Call(*component, [&] { component->OnFirstRun(); });
        }
    }
}

void Lifecycle::RunFrameHandlers() {
    std::erase_if(world->perFrame, [](Ref<Component> component) {
        if (!component) return true;
        // The default `OnFrame` clears `wantsFrames`, so a class that does not override it is
        // dropped here after one call.
        component->listedForFrames = component->wantsFrames && component->activated;
        return !component->listedForFrames;
    });
    // Walks a copy, as a handler may activate components and so insert into the list. The flags
    // are checked again for each, since an earlier handler may have switched it off.
    for (const auto component : Components(world->perFrame)) {
        if (component->activated && component->hasRun) Call(*component, [&] { component->OnFrame(); });
    }
}

void Lifecycle::TellPause(bool paused) {
    Components components = Root().AllInChildren<Component>();
    SortByScriptOrder(components);
    for (const auto component : components) {
        if (component->activated) Call(*component, [&] { component->OnAppPause(paused); });
    }
}

void Lifecycle::TellContact(Object& object, Ref<BoxCollider> other) {
    // By index, as a handler may add components.
    for (size_t i = 0; i < object.components.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component& component = *object.components[i];
        if (component.activated) Call(component, [&] { component.OnContact(other); });
    }
}

void Lifecycle::Doom(Object& object) {
    if (object.doomed) return;
    object.doomed = true;
    world->doomedObjects.emplace_back(&object);
}

// A component may be listed twice: the first entry frees it, and the second is then empty and
// skipped.
void Lifecycle::Doom(Component& component) { world->doomedComponents.emplace_back(&component); }

void Lifecycle::DestroyDoomed() {
    // The last handlers may doom more objects and components, so this goes on until both lists
    // stay empty.
    while (!world->doomedComponents.empty() || !world->doomedObjects.empty()) {
        for (const auto component : std::exchange(world->doomedComponents, {})) {
            if (!component) continue;
            // Brings `OnDeactivate` before `OnDestroy`.
            component->SetEnabled(false);
            Finish(*component);
            std::erase_if(component->object->components, [&](const auto& c) { return c.get() == component.Get(); });
        }
        for (const auto object : std::exchange(world->doomedObjects, {})) {
            if (!object) continue;
            WindUp(*object);
            // The returned owner is dropped at once, which frees the object and everything below
            // it.
            object->Detach();
        }
    }
}

void Lifecycle::Finish(Component& component) {
    if (std::exchange(component.created, false)) Call(component, [&] { component.OnDestroy(); });
    // Comes after `OnDestroy`, so that a routine started in that handler is stopped as well.
    component.StopAllRoutines();
}

void Lifecycle::WindUp(Object& object) {
    object.underConstruction = true;
    Refresh(object);
    // The refresh has just made the whole subtree inactive, so a search for active objects would
    // find nothing. By now every `OnDeactivate` has run, before the first `OnDestroy`.
    Components components = object.AllInChildren<Component>(Search::All);
    SortByScriptOrder(components);
    for (const auto component : components) Finish(*component);
}

void Lifecycle::DestroyEverything() {
    WindUp(Scene());
    WindUp(KeptObjects());
    // The tree is freed only after both branches have run their last handlers, so those can still
    // reach objects in either.
    world->root.reset();
}
