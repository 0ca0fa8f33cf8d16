/*
 * Passes the latest content to a thread that writes it to one file. `Write` only replaces
 * `pending`, and `Run` takes it and writes with the lock released, so callers don't wait for the
 * disk. Each write sets `fault` afresh, so a success clears an earlier failure.
 */
#include "platform/storage/BackgroundWriter.h"

#include "platform/core/Log.h"

// The thread uses the other members at once, so `thread` must stay the last one declared.
BackgroundWriter::BackgroundWriter(std::filesystem::path target) : file(std::move(target)), thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::Write(std::string content) {
    const std::lock_guard lock(mutex);
    pending = std::move(content);
    changed.notify_all();
}

void BackgroundWriter::WaitUntilWritten() {
    std::unique_lock lock(mutex);
    // `pending` is emptied before the write begins, so `writing` is needed too. A failed write
    // also ends the wait.
    changed.wait(lock, [this] { return !pending && !writing; });
}

bool BackgroundWriter::HasFailed() { return Fault().has_value(); }

std::optional<Files::Fault> BackgroundWriter::Fault() {
    const std::lock_guard lock(mutex);
    return fault;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return pending || stopping; });
        const std::optional<std::string> content = std::exchange(pending, std::nullopt);
        // Content is looked at before `stopping`, so what was pending at destruction is still
        // written; the next round then ends the thread.
        if (!content) return;
        writing = true;
        lock.unlock();
        std::optional<Files::Fault> failure = TryWrite(*content);
        lock.lock();
        writing = false;
        fault = std::move(failure);
        changed.notify_all();
    }
}

std::optional<Files::Fault> BackgroundWriter::TryWrite(const std::string& content) {
    try {
        Files::Write(file, content);
        return std::nullopt;
    } catch (const Files::Fault& fault) {
        return Complain(fault);
    } catch (const std::exception& error) {
        return Complain(Files::Fault(Files::Cause::Other, error.what()));
    }
}

Files::Fault BackgroundWriter::Complain(Files::Fault fault) {
    if (!std::exchange(complained, true)) Log::Notice(std::string("Cannot save progress: ") + fault.what());
    return fault;
}
