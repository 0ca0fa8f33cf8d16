#pragma once

#include "platform/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

struct RoutineState;

/// A procedure that runs across frames. Write it as a coroutine and hand it to `Component::Start`:
///
///     co_await Seconds(0.5f);          // any wait below, or a Tween
///     co_await SwingOpen();            // a step of this routine: no frame is lost, and it is stopped with it
///     co_await Start(SwingOpen());     // a routine of its own: it runs on if this one is stopped
///
/// Take parameters by value and never make a capturing lambda a coroutine. A routine that is a method of something
/// `Tracked` is never resumed once that thing is gone.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::derived_from<Self, Tracked>
        explicit promise_type(Self& object, Args&... /*arguments*/) : self(&object), isMethod(true) {}

        struct ReturnToCaller {
            static bool await_ready() noexcept { return false; }
            static std::coroutine_handle<> await_suspend(Frame finished) noexcept;
            static void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Owner self;
        bool isMethod = false;
        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    static bool await_ready() { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Frame body) : frame(body) {}

    Frame frame;
};

/// Something a routine can wait for. It is never over before the next frame, except for `EndOfFrame`.
struct [[nodiscard]] Wait {
    enum class Kind { Seconds, UnscaledSeconds, Condition, EndOfFrame };

    Kind kind = Kind::Seconds;
    float seconds = 0;
    std::function<bool()> condition{};

    static bool await_ready() { return false; }
    void await_suspend(Routine::Frame frame) const;
    static void await_resume() {}
};

Wait NextFrame();
/// Seconds of game time.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Asks `condition` once a frame, from the next frame on.
Wait Until(std::function<bool()> condition);
/// Until this frame's animations have run.
Wait EndOfFrame();

/// A routine that has been started. An empty or finished handle is harmless to use.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> started) : state(std::move(started)) {}

    bool IsRunning() const;
    bool IsNamed(std::string_view name) const;
    /// Ends the routine. One that stops itself runs on to its next wait and ends there.
    void Stop() const;
    /// Waits until the routine has ended, in whatever way.
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> state;
};
