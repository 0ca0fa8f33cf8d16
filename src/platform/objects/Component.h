#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/objects/Routine.h"

#include <cstdint>
#include <string_view>
#include <vector>

class BoxCollider;
class Object;

/// A behaviour on an `Object`, made by `Object::Add`. Derive from it and override the handlers you need; the handlers
/// here do nothing and are not to be called. Include "platform/objects/Object.h" to use one.
class Component : public Tracked {
public:
    /// Hide this in a derived class to have its handlers run before (below 0) or after those of other classes.
    static constexpr int ScriptOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component. It is not yet set in the constructor.
    Ref<Object> object;

    /// The first `T` on the same object, or empty.
    template <class T> Ref<T> Get() const;
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;

    /// A component that is not enabled gets no handlers but `OnCreate` and `OnDestroy`; its routines run on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return activated; }

    /// Runs a routine to its first wait. It ends when this component is destroyed or its object is switched off; on an
    /// object that is off it does not start at all.
    RoutineHandle Start(Routine routine, std::string_view name = {});
    /// Stops every routine that was started here under this name.
    void Stop(std::string_view name);
    void StopAllRoutines();

    /// Takes this component off its object at the end of the frame.
    void Remove();

private:
    friend class Lifecycle;
    friend class Object;

    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstRun() {}
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnDeactivate() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    /// A trigger box on this object has entered `other`.
    virtual void OnContact(Ref<BoxCollider> other);

    std::vector<RoutineHandle> routines;
    int64_t serial = 0;
    int order = 0;
    size_t classIndex = 0;
    bool enabled = true;
    bool created = false;
    bool activated = false;
    bool hasRun = false;
    bool wantsFrames = true;
    bool listedForFrames = false;
};
