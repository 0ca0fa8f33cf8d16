#pragma once

#include <optional>
#include <utility>

/// The part of `PerGame` that does not depend on the value's type.
class PerGameBase {
public:
    /// Drops every value in use, the youngest first. The engine calls this when a game ends.
    static void ForgetAll();

protected:
    ~PerGameBase() = default;
    void Enlist();

private:
    virtual void Forget() = 0;
};

/// A static variable that starts afresh in every game, so that two games in one process share nothing. It is made on
/// first use. Every mutable static is one of these, a `Ref` or an `Event`.
///
///     static inline PerGame<bool> canOpen{true};      if (canOpen) canOpen = false;
///     PerGame<Registry> registry;                     registry->Add(...);
template <class T> class PerGame final : PerGameBase {
public:
    PerGame() = default;
    explicit PerGame(T initialValue) : initial(std::move(initialValue)), copyInitial(&CopyInitial) {}

    T& operator*() {
        if (!value) Make();
        return *value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    PerGame& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }

private:
    static void CopyInitial(PerGame& self) { self.value = self.initial; }
    void Make() {
        if (copyInitial) {
            copyInitial(*this);
        } else {
            value.emplace();
        }
        Enlist();
    }
    void Forget() override { value.reset(); }

    std::optional<T> initial;
    void (*copyInitial)(PerGame&) = nullptr;
    std::optional<T> value;
};
