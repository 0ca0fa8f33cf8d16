#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

/// Base of everything a `Ref` can point to: objects, components, and plain classes that subscribe to events.
class Tracked {
public:
    Tracked();
    /// A copy is a new thing: references to the original do not follow it.
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked();

private:
    template <class T> friend class Ref;

    [[noreturn]] static void ThrowEmpty();

    /// The generation now living in each slot. Slot 0 is never used, so an empty reference needs no extra test.
    static uint32_t* generations;
    uint32_t slot;
};

/// A handle to something that may be destroyed while the handle is kept. It then reads as empty, and using an empty
/// handle throws. It is as cheap as a pointer, is passed by value, and needs only a forward declaration of `T`.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (pointer) {
            slot = static_cast<const Tracked*>(pointer)->slot;
            generation = Tracked::generations[slot];
        }
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(Ref<Derived> other) : target(other.Get()), slot(other.slot), generation(other.generation) {}

    /// The target, or null once it is gone. Never keep the result beyond the call.
    T* Get() const { return Tracked::generations[slot] == generation ? target : nullptr; }
    T* operator->() const {
        T* alive = Get();
        if (!alive) Tracked::ThrowEmpty();
        return alive;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(Ref a, Ref b) { return a.Get() == b.Get(); }

    /// The same target as a `Derived`; empty when it is not one.
    template <class Derived> Ref<Derived> As() const { return dynamic_cast<Derived*>(Get()); }

private:
    template <class Other> friend class Ref;

    T* target = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Whoever a callback works for; the callback is dropped once its owner is gone. Usually `this`.
using Owner = Ref<const Tracked>;

/// Wraps a callback that is handed to something longer-lived, so that it does nothing once `owner` is gone.
template <class Function> auto WhileAlive(Owner owner, Function function) {
    return [owner, function = std::move(function)]<class... Args>(Args&&... args) {
        if (owner) function(std::forward<Args>(args)...);
    };
}
