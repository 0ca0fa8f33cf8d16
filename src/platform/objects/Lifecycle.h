#pragma once

#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <vector>

/// Owns the tree of objects and calls their components' handlers at the right moments. Only the platform uses it.
class Lifecycle {
public:
    static Object& Root();
    static Object& Scene();
    static Object& KeptObjects();

    /// Makes a child, lets `builder` fill it while it sleeps, and then wakes it.
    static Ref<Object> Build(Object& parent, std::string name, const Builder& builder);
    static void ReplaceScene(const std::string& name, const Builder& builder);

    /// Brings the handlers of an object and its descendants in line with their switches.
    static void Refresh(Object& object);
    static void Refresh(Component& component);
    static void Doom(Object& object);
    static void Doom(Component& component);

    static void RunFirstRuns();
    static void RunFrameHandlers();
    static void TellPause(bool paused);
    static void TellContact(Object& object, Ref<BoxCollider> other);
    static void DestroyDoomed();
    static void DestroyEverything();

private:
    using Components = std::vector<Ref<Component>>;

    static Ref<Object> AddSleepingChild(Object& parent, std::string name);
    static void UpdateActivity(Object& object, Components& changed);
    static std::pair<int, int64_t> Rank(Ref<Component> component);
    static void SortByScriptOrder(Components& components);
    static void Create(Component& component);
    static void Switch(Component& component);
    static void Finish(Component& component);
    /// Runs the last handlers of an object and its descendants.
    static void WindUp(Object& object);
};
