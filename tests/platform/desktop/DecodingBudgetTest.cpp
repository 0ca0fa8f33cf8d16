/*
 * Measures how a decoding budget counts time, by burning this thread's own processor time in a
 * busy loop. Sleeping or waiting for the scheduler adds nothing to that clock, so the bounds hold
 * on a loaded machine too. One test spends the budget inside and outside a Working scope, the
 * other ends it with a stop token.
 */
#include "platform/desktop/DecodingBudget.h"

#include <gmock/gmock.h>

#include <ctime>

namespace {

using namespace std::chrono_literals;

std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Keeps this thread busy for `span` of its own time.
void Busy(std::chrono::nanoseconds span) {
    const auto end = ThreadTime() + span;
    // Being volatile keeps the additions from being optimised away.
    volatile uint64_t sum = 0;
    while (ThreadTime() < end) sum = sum + 1;
}

TEST(DecodingBudget, OnlyTheTimeOfTheWorkCountsAndTheWorkInHandCountsAtOnce) {
    DecodingBudget budget;
    // A thread that decodes a piece now and then does other work in between.
    Busy(DecodingBudget::MOST_TIME + 100ms);
    { const DecodingBudget::Working working(budget); }
    // More than MOST_TIME has passed on this thread by now, but nearly all of it before the
    // Working scope opened.
    EXPECT_EQ(budget.Ended(), std::nullopt);

    const auto start = ThreadTime();
    {
        const DecodingBudget::Working working(budget);
        while (!budget.Ended()) Busy(1ms);
        EXPECT_EQ(budget.Ended(), DecodingBudget::End::OverTime);
    }
    const auto spent = ThreadTime() - start;
    EXPECT_GE(spent, DecodingBudget::MOST_TIME);
    EXPECT_LT(spent, DecodingBudget::MOST_TIME + 300ms);
    // The spent time stays counted after the scope has closed, until Renew clears it.
    EXPECT_EQ(budget.Ended(), DecodingBudget::End::OverTime);

    budget.Renew();
    EXPECT_EQ(budget.Ended(), std::nullopt);
}

TEST(DecodingBudget, AStopEndsTheWorkBeforeItsTimeIsSpent) {
    std::stop_source stop;
    DecodingBudget budget(stop.get_token());
    const DecodingBudget::Working working(budget);
    // Hardly any time is spent here, so the end seen below can come only from the stop.
    EXPECT_EQ(budget.Ended(), std::nullopt);
    stop.request_stop();
    EXPECT_EQ(budget.Ended(), DecodingBudget::End::Unwanted);
    EXPECT_TRUE(budget.IsUnwanted());
}

} // namespace
