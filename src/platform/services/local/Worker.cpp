/*
 * Runs queued jobs one at a time on a single thread and posts their reports to the mailbox.
 * `unfinished` counts the queued and the running jobs, so being idle means that the jobs are done,
 * though their reports may still wait in the mailbox.
 */
#include "platform/services/local/Worker.h"

#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"

namespace {

/// The closing flag of the worker whose thread this is.
thread_local const std::atomic<bool>* workerClosing = nullptr;

} // namespace

bool Worker::Closing() { return workerClosing && workerClosing->load(); }

Worker::~Worker() {
    if (!thread.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        // Set under the lock, so that it can't fall between the thread's check and its wait, where
        // the wake-up would be lost.
        closing = true;
    }
    changed.notify_all();
    thread.join();
}

void Worker::Run(std::function<void()> job, std::function<void()> report) {
    if (!thread.joinable()) thread = std::thread(&Worker::Work, this);
    {
        const std::lock_guard lock(mutex);
        tasks.push_back({std::move(job), std::move(report)});
        ++unfinished;
    }
    changed.notify_all();
}

void Worker::WaitUntilIdle() {
    if (unfinished == 0) return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void Worker::Work() {
    workerClosing = &closing;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !tasks.empty(); });
        // Woken with nothing queued means closing; while tasks are left they are carried out
        // first.
        if (tasks.empty()) return;
        Task task = std::move(tasks.front());
        tasks.pop_front();

        // Released during the job, so that `Run` can queue more meanwhile.
        lock.unlock();
        CarryOut(std::move(task));
        lock.lock();
        if (--unfinished == 0) changed.notify_all();
    }
}

void Worker::CarryOut(Task task) const {
    try {
        if (task.job) task.job();
    } catch (const std::exception& error) {
        mailbox->Post([problem = std::string(error.what())] { Log::Notice(problem); });
    }
    if (task.report) mailbox->Post(std::move(task.report));
}
