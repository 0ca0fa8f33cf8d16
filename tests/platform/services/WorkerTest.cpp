/*
 * Checks that destroying a worker tells its running job to stop, yet still runs the short job
 * queued behind it.
 */
#include "platform/services/local/Worker.h"
#include "platform/core/Mailbox.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

TEST(Worker, ALongJobSeesItsWorkerClosingWhileShortOnesQueuedAfterItStillRun) {
    const auto mailbox = std::make_shared<Mailbox>();
    std::atomic<bool> started = false;
    bool gaveUp = false;
    bool appended = false;
    EXPECT_FALSE(Worker::Closing());
    const auto begun = std::chrono::steady_clock::now();
    {
        Worker worker(mailbox);
        worker.Run([&] {
            started = true;
            // The deadline ends the job even if closing is never seen; the test then fails on its
            // 5 seconds and does not hang.
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!Worker::Closing() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
            gaveUp = Worker::Closing();
        });
        worker.Run([&] { appended = true; });
        while (!started) std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 5s);
    // Both plain flags are read only once the worker is gone.
    EXPECT_TRUE(gaveUp);
    EXPECT_TRUE(appended);
}

} // namespace
