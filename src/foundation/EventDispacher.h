#pragma once

#include "platform/core/Errors.h"
#include "platform/core/PerGame.h"
#include "platform/core/Ref.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace EventName {

inline constexpr const char* ON_GAMESCENE_START = "ON_GAMESCENE_START";
inline constexpr const char* ON_ADD_LAST_PROGRESS = "ON_ADD_LAST_PROGRESS";
inline constexpr const char* ON_PLAY_BACKGROUND_MUSIC = "ON_PLAY_BACKGROUND_MUSIC";
inline constexpr const char* STAR_CHANGED = "STAR_CHANGED";

} // namespace EventName

/// An event bus keyed by name, with a table of its own for each list of argument types:
/// `EventDispacher<>::Dispach(EventName::ON_GAMESCENE_START)`. A handler is known by its owner. Handlers may be added
/// and removed from any thread; they are raised on the thread that dispatches, which must not overlap those changes.
template <class... Args> class EventDispacher {
public:
    using Callback = std::function<void(Args...)>;

    static void AddListener(const std::string& eventType, Owner owner, Callback handler) {
        const std::scoped_lock changing(tableLock);
        (*eventTable)[eventType].push_back({owner, std::move(handler)});
    }

    /// Removes the handler that `owner` added last.
    static void RemoveListener(const std::string& eventType, Owner owner) {
        const std::scoped_lock changing(tableLock);
        const auto entry = eventTable->find(eventType);
        if (entry == eventTable->end()) return;
        std::vector<Listener>& listeners = entry->second;
        const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                       [owner](const Listener& listener) { return listener.owner == owner; });
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
        if (listeners.empty()) eventTable->erase(entry);
    }

    static void Dispach(const std::string& eventType, Args... args) {
        const auto entry = eventTable->find(eventType);
        if (entry == eventTable->end()) return;
        for (const Listener& listener : std::vector(entry->second)) {
            if (listener.owner) Errors::Contain([&] { listener.handler(args...); });
        }
    }

private:
    struct Listener {
        Owner owner;
        Callback handler;
    };
    static inline PerGame<std::map<std::string, std::vector<Listener>>> eventTable;
    static inline std::mutex tableLock;
};
