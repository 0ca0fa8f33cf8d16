/*
 * Adds up a thread's processor time over successive `Working` scopes and compares it with the
 * limit.
 */
#include "platform/desktop/DecodingBudget.h"

#include "platform/services/local/Worker.h"

#include <ctime>

namespace {

std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

DecodingBudget::Working::Working(DecodingBudget& budget) : budget(budget) { budget.since = ThreadTime(); }

DecodingBudget::Working::~Working() {
    budget.spent += ThreadTime() - *budget.since;
    budget.since.reset();
}

std::optional<DecodingBudget::End> DecodingBudget::Ended() const {
    // Being unwanted takes precedence over running late.
    if (IsUnwanted()) return End::Unwanted;
    // The clock belongs to the calling thread, so ask on the thread that made the `Working`.
    // Scopes of 2 s and 1.5 s together exceed the limit.
    const auto current = since ? ThreadTime() - *since : std::chrono::nanoseconds{0};
    if (spent + current > MOST_TIME) return End::OverTime;
    return std::nullopt;
}

bool DecodingBudget::IsUnwanted() const { return stop.stop_requested() || Worker::Closing(); }
