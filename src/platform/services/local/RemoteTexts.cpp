// The services that bring the game texts by key: remote configuration, remote settings and cloud messages.

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/MessageFolder.h"
#include "platform/services/local/Texts.h"
#include "platform/services/local/Worker.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace Local {
namespace {

// A missing file counts as an empty object and so gives no texts. One that is refused or does not
// parse throws, which inside a worker's job ends as a notice and empty texts for the report.
Texts ReadTexts(const Path& file) { return ParseTexts(Files::Read(file, Files::Kind::Outside).value_or("{}"), file); }

// A missing key gives an empty text, which can't be told from a key whose text is empty.
std::string Find(const Texts& texts, const std::string& key) {
    const auto found = std::ranges::find(texts, key, &Texts::value_type::first);
    return found == texts.end() ? std::string() : found->second;
}

// Holds two sets of texts: a fetch replaces `fetched` alone, while `Keys` and `GetString` read
// `active`. A fetch that ends in the middle of play thus changes no value until `ActivateFetched`
// is called.
class LocalRemoteConfig final : public RemoteConfig, public Tracked {
public:
    LocalRemoteConfig(SharedWorker thread, Path source) : worker(std::move(thread)), file(std::move(source)) {}

    /// Developer mode lifts a limit on fetches, and a file has none.
    void SetDeveloperMode(bool /*on*/) override {}

    void Fetch(std::function<void()> done) override {
        // Runs on the main thread as the report of the job below, so the texts need no lock. It
        // also runs after a failed read, with empty texts that replace those fetched before, and
        // `done` is not told of the difference. `done` is called unchecked and must not be empty.
        const auto take = [this, done = std::move(done)](Texts texts) {
            fetched = std::move(texts);
            done();
        };
        worker->Ask([file = file] { return ReadTexts(file); }, WhileAlive(this, take));
    }

    // Copies rather than moves, so activating again without a new fetch leaves the same texts.
    void ActivateFetched() override { active = fetched; }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        keys.reserve(active.size());
        for (const auto& [key, text] : active) keys.push_back(key);
        return keys;
    }

    std::string GetString(const std::string& key) const override { return Find(active, key); }

private:
    SharedWorker worker;
    Path file;
    Texts fetched;
    Texts active;
};

// Has no activation step: the texts read replace the old ones at once, just before `onUpdated` is
// called. The file is read once for each call of `Listen`, and a later change to it goes unnoticed
// until the next call.
class LocalRemoteSettings final : public RemoteSettings, public Tracked {
public:
    LocalRemoteSettings(SharedWorker thread, Path source) : worker(std::move(thread)), file(std::move(source)) {}

    void Listen(std::function<void()> onUpdated) override {
        const auto take = [this, onUpdated = std::move(onUpdated)](Texts texts) {
            settings = std::move(texts);
            onUpdated();
        };
        worker->Ask([file = file] { return ReadTexts(file); }, WhileAlive(this, take));
    }

    std::string GetString(const std::string& key) const override { return Find(settings, key); }

private:
    SharedWorker worker;
    Path file;
    Texts settings;
};

// The message folder keeps what it remembers between looks without a lock, so it is used inside
// the worker's jobs alone. Those jobs share its ownership and can finish after this object is
// gone. The handlers and `looking` stay out of the jobs and are touched in the reports, on the
// main thread.
class LocalCloudMessaging final : public CloudMessaging, public Tracked {
public:
    LocalCloudMessaging(SharedWorker thread, Path path)
        : worker(std::move(thread)), folder(std::make_shared<MessageFolder>(std::move(path))) {}

    void CheckDependencies(std::function<void()> done) override {
        worker->Run([folder = folder] { folder->Create(); }, std::move(done));
    }

    void Listen(Handlers newHandlers) override {
        handlers = std::move(newHandlers);
        // Going through the worker lets `Listen` return before the token is handed over, and puts
        // the token after the jobs already queued. The handler is checked only then, as
        // `StopListening` may have emptied it meanwhile.
        worker->Report(WhileAlive(this, [this] {
            if (handlers.onToken) handlers.onToken("local");
        }));
    }

    void StopListening() override { handlers = {}; }

    /// One look at a time: a folder slower to look at than the polls come finds them waiting for it, not queued.
    void Poll() override {
        // Without a message handler no look is started, so whatever lies in the folder stays there
        // until someone listens.
        if (!handlers.onMessage || looking) return;
        looking = true;
        worker->Ask([folder = folder] { return folder->Look(); },
                    WhileAlive(this, [this](const Arrivals& arrivals) { Deliver(arrivals); }));
    }

private:
    void Deliver(const Arrivals& arrivals) {
        // Cleared before the handlers run, so that one that throws cannot keep later polls from
        // looking. A look that throws gets here too, with empty arrivals, as the worker still
        // sends its report.
        looking = false;
        for (const std::string& fault : arrivals.faults) Log::Notice(fault);
        for (const TextsByKey& message : arrivals.messages) {
            if (handlers.onMessage) handlers.onMessage(message);
        }
    }

    SharedWorker worker;
    std::shared_ptr<MessageFolder> folder;
    Handlers handlers;
    bool looking = false;
};

} // namespace

std::shared_ptr<RemoteConfig> MakeRemoteConfig(SharedWorker worker, Path file) {
    return std::make_shared<LocalRemoteConfig>(std::move(worker), std::move(file));
}

std::shared_ptr<RemoteSettings> MakeRemoteSettings(SharedWorker worker, Path file) {
    return std::make_shared<LocalRemoteSettings>(std::move(worker), std::move(file));
}

std::shared_ptr<CloudMessaging> MakeCloudMessaging(SharedWorker worker, Path folder) {
    return std::make_shared<LocalCloudMessaging>(std::move(worker), std::move(folder));
}

} // namespace Local
