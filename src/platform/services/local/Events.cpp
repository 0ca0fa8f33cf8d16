// Analytics and the social service: each writes one JSON line for an event.

#include "platform/Engine.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/TimeText.h"
#include "platform/services/local/Worker.h"
#include "platform/storage/Files.h"

namespace Local {
namespace {

// Keeps roughly the newest half, starting with a whole line. For a file of 524,300 bytes the
// search for a line end starts at 524,300 - 262,144 = 262,156, and what follows that line end is
// kept. The `min` stops the subtraction from wrapping round when the text is shorter than half the
// limit. When no line end is found, the file is emptied.
void DropOlderHalf(const Path& file) {
    const std::string lines = Files::Read(file).value_or("");
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), LARGEST_EVENT_FILE / 2));
    Files::Write(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

void Append(const Path& file, std::string_view text) {
    if (Files::Append(file, text) >= LARGEST_EVENT_FILE) DropOlderHalf(file);
}

/// The file that events are written to from the worker's thread. A fault is named once, as every event would repeat
/// it.
class EventFile {
public:
    explicit EventFile(Path path) : file(std::move(path)) {}

    const Path& Name() const { return file; }

    void Add(std::string_view text) {
        try {
            Append(file, text);
        } catch (const std::exception&) {
            // The first fault goes on to the worker and later ones are swallowed. The flag is
            // touched only in jobs on the worker, so it needs no lock.
            if (!std::exchange(named, true)) throw;
        }
    }

private:
    const Path file;
    bool named = false;
};
using SharedEventFile = std::shared_ptr<EventFile>;

Json::Value EventLine(std::string_view service, std::string_view name) {
    // The time is taken when the event happens, not when the worker gets round to writing it.
    return {{"time", TimeText(App::Now())}, {"service", service}, {"event", name}};
}

void Record(Worker& worker, const SharedEventFile& file, const Json::Value& line) {
    // The line is turned into text before the job is queued, so the worker gets a string of its
    // own. The job also shares the file object, which therefore outlives the service if writes are
    // still waiting.
    worker.Run([file, text = line.dump() + '\n'] { file->Add(text); });
}

class LocalAnalytics final : public Analytics {
public:
    LocalAnalytics(SharedWorker thread, Path eventFile, std::function<void(const std::string&)> watcher)
        : worker(std::move(thread)), file(std::make_shared<EventFile>(std::move(eventFile))),
          onEvent(std::move(watcher)) {}

    void CheckDependencies(std::function<void(bool)> done) override {
        const auto canWrite = [file = file->Name()] {
            // Appending nothing tests whether the file can be written. A fault leaves by
            // exception, so true is the only value returned here. It goes past `EventFile`, so a
            // failed test does not use up the one fault that is named there.
            Append(file, "");
            return true;
        };
        worker->Ask(canWrite, std::move(done));
    }

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }

    void SetSessionRules(std::chrono::seconds minimumDuration, std::chrono::seconds timeout) override {
        shortestSession = minimumDuration;
        sessionTimeout = timeout;
    }

    void LogEvent(const std::string& name) override {
        // Events that are not collected neither prolong a session nor reach the watcher.
        if (!collecting) return;
        const LocalTime now = App::Now();
        // Compares with the previous event, so it must come before `lastEvent` is updated. With a
        // timeout of 30 seconds, events at 0, 20 and 45 seconds share a session, and one at 80
        // starts another, as the gap is 35.
        if (now - lastEvent > sessionTimeout) sessionStart = now;
        lastEvent = now;

        Json::Value line = EventLine("analytics", name);
        // With a minimum of 10 seconds, an event 4 seconds into a session is written without
        // "session", and one at 12 seconds carries the session's start.
        if (now - sessionStart >= shortestSession) line["session"] = TimeText(sessionStart);
        Record(*worker, file, line);
        if (onEvent) onEvent(name);
    }

private:
    SharedWorker worker;
    SharedEventFile file;
    std::function<void(const std::string&)> onEvent;
    bool collecting = false;
    std::chrono::seconds shortestSession{0};
    std::chrono::seconds sessionTimeout{0};
    LocalTime sessionStart;
    LocalTime lastEvent;
};

class LocalSocial final : public Social, public Tracked {
public:
    LocalSocial(SharedWorker thread, Path eventFile)
        : worker(std::move(thread)), file(std::make_shared<EventFile>(std::move(eventFile))) {}

    bool IsInitialized() const override { return initialized; }

    void Initialize(std::function<void()> done) override {
        // Goes through the worker so that `done` runs in a later frame and not inside this call.
        // The flag is set first, so `done` already finds the service initialized.
        worker->Report(WhileAlive(this, [this, done = std::move(done)] {
            initialized = true;
            done();
        }));
    }

    void ActivateApp() override { Record(*worker, file, EventLine("social", "ActivateApp")); }

private:
    SharedWorker worker;
    SharedEventFile file;
    bool initialized = false;
};

} // namespace

std::shared_ptr<Analytics> MakeAnalytics(SharedWorker worker, Path file,
                                         std::function<void(const std::string&)> onEvent) {
    return std::make_shared<LocalAnalytics>(std::move(worker), std::move(file), std::move(onEvent));
}

std::shared_ptr<Social> MakeSocial(SharedWorker worker, Path file) {
    return std::make_shared<LocalSocial>(std::move(worker), std::move(file));
}

} // namespace Local
