#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

/// A list of handlers, called in the order they subscribed. A subscription ends with its owner. Handlers may
/// subscribe, unsubscribe or destroy the event while it is raised: one removed is not called, one added waits for
/// the next time.
template <class... Args> class Event {
public:
    void Subscribe(Owner owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner; });
        subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }

    /// Subscribes a method of its owner: `button->onClick.Subscribe(popup, &Popup::Close)`.
    template <class T, class Class> void Subscribe(Ref<T> owner, void (Class::*method)(Args...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner.Get()->*method)(args...); });
    }
    template <class T, class Class> void Subscribe(T* owner, void (Class::*method)(Args...)) {
        Subscribe(Ref<T>(owner), method);
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(Owner owner) {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner == owner) subscription->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& subscription : subscriptions) subscription->owner = nullptr;
        subscriptions.clear();
    }

    bool HasSubscribers() const {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        for (const auto& subscription : std::vector(subscriptions)) {
            if (subscription->owner) Errors::Contain([&] { subscription->handler(args...); });
        }
    }

private:
    struct Subscription {
        Owner owner;
        std::function<void(Args...)> handler;
    };
    std::vector<std::shared_ptr<Subscription>> subscriptions;
};
