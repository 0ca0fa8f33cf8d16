#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class Mailbox;

/// A thread that does jobs in the order given and reports to the main thread. It starts with its first job, and does
/// all that are left before it is destroyed. A job must not hold its own worker, nor touch the game.
///
/// Once the worker is being destroyed, `Closing()` is true inside its jobs: a long one (a decode, a listing) checks it
/// and gives up, so that quitting never waits on it, while short ones (an append, a rename) still finish.
class Worker {
public:
    explicit Worker(std::shared_ptr<Mailbox> reports) : mailbox(std::move(reports)) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    /// Does `job`, and then has `report` run on the main thread. If the job throws, the user gets a notice first.
    void Run(std::function<void()> job, std::function<void()> report = {});
    /// The same for a job with a result; after a throw the report gets a default one.
    template <class Job, class Report> void Ask(Job job, Report report) {
        const auto result = std::make_shared<decltype(job())>();
        Run([result, job = std::move(job)] { *result = job(); },
            [result, report = std::move(report)] { report(std::move(*result)); });
    }
    /// Has `report` run on the main thread once the jobs before it are done.
    void Report(std::function<void()> report) { Run({}, std::move(report)); }

    void WaitUntilIdle();

    /// Inside a job: its worker is being destroyed, and the job should end as soon as it can. False on any other
    /// thread.
    static bool Closing();

private:
    struct Task {
        std::function<void()> job;
        std::function<void()> report;
    };

    void Work();
    void CarryOut(Task task) const;

    std::shared_ptr<Mailbox> mailbox;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> tasks;
    std::atomic<int> unfinished = 0;
    std::atomic<bool> closing = false;
    std::thread thread;
};
