#pragma once

#include <functional>
#include <mutex>
#include <vector>

/// Carries work from other threads to the start of the next frame. A worker keeps its own `shared_ptr` to the
/// mailbox, so posting after the game has ended is harmless.
class Mailbox {
public:
    /// May be called from any thread.
    void Post(std::function<void()> work);
    /// Runs what has been posted so far, in order. Main thread only.
    void Deliver();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};
