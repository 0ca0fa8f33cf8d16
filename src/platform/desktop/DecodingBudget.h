#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

/// How long a decoder may work on one outside file: 3 s of its own thread's processor time, and only while the work is
/// still wanted. Processor time rather than wall time, so that a busy machine does not cut a file that decodes well.
/// The decoder asks `Ended` between the steps of its work (a row, a read of the file) and gives up for the cause that
/// it names. Only the time inside a `Working` counts, so that a thread that decodes a piece now and then among other
/// work is charged for the decoding alone.
///
///     DecodingBudget budget(stop);
///     const DecodingBudget::Working working(budget);
///     for (...) if (const auto end = budget.Ended()) throw ...;
class DecodingBudget {
public:
    enum class End {
        /// A stop was asked, or the worker whose job this is is closing.
        Unwanted,
        /// The work has taken more than `MOST_TIME`.
        OverTime,
    };

    static constexpr std::chrono::milliseconds MOST_TIME{3000};

    explicit DecodingBudget(std::stop_token stop = {}) : stop(std::move(stop)) {}

    /// Counts this thread's processor time from its making to its end, also when the work throws. One at a time.
    class Working {
    public:
        explicit Working(DecodingBudget& budget);
        Working(const Working&) = delete;
        Working& operator=(const Working&) = delete;
        ~Working();

    private:
        DecodingBudget& budget;
    };

    /// Why the work must end now, the time of the current `Working` included; none while it may go on.
    [[nodiscard]] std::optional<End> Ended() const;
    [[nodiscard]] bool IsUnwanted() const;
    /// Gives a new decoding of the same file, such as a loop's new beginning, the whole time again.
    void Renew() { spent = {}; }

private:
    std::stop_token stop;
    std::chrono::nanoseconds spent{0};
    /// When the current `Working` began, or none.
    std::optional<std::chrono::nanoseconds> since;
};
