// The services that bring the game texts by key: remote configuration, remote settings and cloud messages.

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/Worker.h"
#include "platform/storage/Files.h"

#include <chrono>

namespace Local {
namespace {

/// In the order of the file.
using Texts = std::vector<std::pair<std::string, std::string>>;

/// A value that is no text counts as its own JSON, which spares the author of a file the escaping.
Texts ParseTexts(std::string_view json, const Path& source) {
    const std::string name = source.string();
    const Json::Value object = Json::Parse(json, name);
    Json::Place{name}.Expect(object.is_object(), "an object");
    Texts texts;
    for (const auto& entry : object.items()) {
        const Json::Value& value = entry.value();
        texts.emplace_back(entry.key(), value.is_string() ? value.get<std::string>() : value.dump());
    }
    return texts;
}

Texts ReadTexts(const Path& file) { return ParseTexts(Files::Read(file, Files::Kind::Outside).value_or("{}"), file); }

std::string Find(const Texts& texts, const std::string& key) {
    const auto found = std::ranges::find(texts, key, &Texts::value_type::first);
    return found == texts.end() ? std::string() : found->second;
}

class LocalRemoteConfig final : public RemoteConfig, public Tracked {
public:
    LocalRemoteConfig(SharedWorker thread, Path source) : worker(std::move(thread)), file(std::move(source)) {}

    /// Developer mode lifts a limit on fetches, and a file has none.
    void SetDeveloperMode(bool /*on*/) override {}

    void Fetch(std::function<void()> done) override {
        const auto take = [this, done = std::move(done)](Texts texts) {
            fetched = std::move(texts);
            done();
        };
        worker->Ask([file = file] { return ReadTexts(file); }, WhileAlive(this, take));
    }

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

/// What one look at the messages folder brought: the messages taken, in the order of their names, and the faults to
/// name.
struct Arrivals {
    std::vector<TextsByKey> messages;
    std::vector<std::string> faults;
};

/// The folder that messages are dropped into, looked at on the worker alone. A name is tried when it is new, and again
/// only when it has changed, so that a folder full of things that are no messages costs a listing each time something
/// in it is added, removed or renamed, and nothing in between. Nothing outside the real folder is read, moved or
/// removed: a link in its place or in it is refused.
class MessageFolder {
public:
    using Stamp = Files::DropFolder::Stamp;

    explicit MessageFolder(Path path) : folder(std::move(path)) {}

    void Create() const { Files::MakeFolder(folder); }

    /// Takes what arrived or changed since the last look. Once the worker is closing it takes nothing more, so that
    /// quitting waits on no listing and what is left stays for the next start. A folder that cannot be opened is named
    /// once and holds none.
    Arrivals Look() {
        Arrivals arrivals;
        std::error_code missing;
        if (!std::filesystem::exists(std::filesystem::symlink_status(folder, missing))) return arrivals;
        try {
            const Files::DropFolder messages(folder);
            for (const std::string& name : NamesToTry(messages)) {
                if (Worker::Closing()) break;
                Try(messages, name, arrivals);
            }
        } catch (const Files::Refused& fault) {
            if (!std::exchange(namedFolder, true)) {
                arrivals.faults.push_back(std::string(fault.what()) + "; no message is taken");
            }
        }
        return arrivals;
    }

private:
    /// Changes within one tick of the disk's clock share a stamp, and a tick is two seconds on some disks, so a listing
    /// is trusted to have seen all of them only when the folder's last change is older than this at its start.
    static constexpr std::chrono::seconds SETTLING{2};

    /// The faulty names, which wait for their next look, and the others in the folder when it may have changed.
    std::vector<std::string> NamesToTry(const Files::DropFolder& messages) {
        std::vector<std::string> names;
        for (const auto& [name, size] : faulty) names.push_back(name);
        if (MayHaveChanged(messages)) {
            std::optional<std::vector<std::string>> listed = List(messages);
            if (!listed) return {};
            names.insert(names.end(), listed->begin(), listed->end());
        }
        std::ranges::sort(names);
        const auto repeated = std::ranges::unique(names);
        names.erase(repeated.begin(), repeated.end());
        return names;
    }

    bool MayHaveChanged(const Files::DropFolder& messages) const {
        return !listedAt || !settled || *listedAt != messages.Own();
    }

    /// The messages' names, none when the worker began closing before the end. Forgets the names that are gone.
    std::optional<std::vector<std::string>> List(const Files::DropFolder& messages) {
        const auto started = std::chrono::system_clock::now().time_since_epoch();
        const Stamp stamp = messages.Own();
        std::optional<std::vector<std::string>> names = messages.Names(Worker::Closing);
        if (!names) return {};
        std::erase_if(*names, [](const std::string& name) { return Path(name).extension() != ".json"; });
        std::ranges::sort(*names);
        ForgetAllBut(*names);
        listedAt = stamp;
        settled = stamp.changed + SETTLING < started;
        return names;
    }

    void ForgetAllBut(const std::vector<std::string>& sortedNames) {
        const auto gone = [&sortedNames](const auto& entry) {
            return !std::ranges::binary_search(sortedNames, entry.first);
        };
        std::erase_if(refused, gone);
        std::erase_if(faulty, gone);
    }

    void Forget(const std::string& name) {
        refused.erase(name);
        faulty.erase(name);
    }

    void Try(const Files::DropFolder& messages, const std::string& name, Arrivals& arrivals) {
        std::optional<Stamp> stamp;
        try {
            stamp = messages.StampOf(name);
            if (!stamp) return Forget(name);
            if (IsRefusedAsItIs(name, stamp)) return;
            std::optional<TextsByKey> message = Take(messages, name);
            if (message) arrivals.messages.push_back(std::move(*message));
        } catch (const Files::Refused& fault) {
            Refuse(name, stamp, fault, arrivals);
        } catch (const std::exception& fault) {
            arrivals.faults.emplace_back(fault.what());
        }
    }

    /// A name that could not even be stamped is unchanged as long as that stays so.
    bool IsRefusedAsItIs(const std::string& name, const std::optional<Stamp>& stamp) const {
        const auto found = refused.find(name);
        return found != refused.end() && found->second == stamp;
    }

    /// Named once for each time it is tried: when it is new, and each time it changes.
    void Refuse(const std::string& name, const std::optional<Stamp>& stamp, const std::exception& fault,
                Arrivals& arrivals) {
        if (IsRefusedAsItIs(name, stamp)) return;
        faulty.erase(name);
        refused.insert_or_assign(name, stamp);
        arrivals.faults.emplace_back(fault.what());
    }

    /// Removes a message from the folder; none when the file is gone or may still be being written. Throws for one that
    /// cannot be understood, which is renamed `.bad`, and `Refused` for one that is left where it is.
    std::optional<TextsByKey> Take(const Files::DropFolder& messages, const std::string& name) {
        std::optional<std::string> json;
        try {
            json = messages.Read(name);
            if (!json) {
                Forget(name);
                return {};
            }
            const Texts texts = ParseTexts(*json, folder / name);
            messages.Remove(name);
            Forget(name);
            return TextsByKey(texts.begin(), texts.end());
        } catch (const Files::Refused&) {
            throw;
        } catch (const std::exception&) {
            if (MayBeUnfinished(name, json.value_or(""))) return {};
            Forget(name);
            messages.Rename(name, name + ".bad");
            throw;
        }
    }

    /// A faulty file is given up only when it has stayed the same between two looks.
    bool MayBeUnfinished(const std::string& name, const std::string& content) {
        return std::exchange(faulty[name], content.size()) != content.size();
    }

    const Path folder;
    /// Faulty files by the size they had at their last look.
    std::map<std::string, std::optional<size_t>> faulty;
    /// By the stamp they had when they were refused, or none when they could not be stamped.
    std::map<std::string, std::optional<Stamp>> refused;
    std::optional<Stamp> listedAt;
    bool settled = false;
    bool namedFolder = false;
};

class LocalCloudMessaging final : public CloudMessaging, public Tracked {
public:
    LocalCloudMessaging(SharedWorker thread, Path path)
        : worker(std::move(thread)), folder(std::make_shared<MessageFolder>(std::move(path))) {}

    void CheckDependencies(std::function<void()> done) override {
        worker->Run([folder = folder] { folder->Create(); }, std::move(done));
    }

    void Listen(Handlers newHandlers) override {
        handlers = std::move(newHandlers);
        worker->Report(WhileAlive(this, [this] {
            if (handlers.onToken) handlers.onToken("local");
        }));
    }

    void StopListening() override { handlers = {}; }

    /// One look at a time: a folder slower to look at than the polls come finds them waiting for it, not queued.
    void Poll() override {
        if (!handlers.onMessage || looking) return;
        looking = true;
        worker->Ask([folder = folder] { return folder->Look(); },
                    WhileAlive(this, [this](const Arrivals& arrivals) { Deliver(arrivals); }));
    }

private:
    void Deliver(const Arrivals& arrivals) {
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
