// The services that bring the game texts by key: remote configuration, remote settings and cloud messages.

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/Worker.h"
#include "platform/storage/Files.h"

#include <set>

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

/// The folder that messages are dropped into. Only `Waiting` may be called outside the worker's thread, and only on
/// the main one. Nothing outside the real folder is read, moved or removed: a link in its place or in it is refused.
class MessageFolder {
public:
    explicit MessageFolder(Path path) : folder(std::move(path)) {}

    void Create() const { std::filesystem::create_directories(folder); }

    /// The names of the messages, in their order. A folder that cannot be opened is named once and holds none.
    std::vector<std::string> Waiting() {
        std::vector<std::string> names;
        std::error_code missing;
        if (!std::filesystem::exists(std::filesystem::symlink_status(folder, missing))) return names;
        try {
            for (std::string& name : Files::DropFolder(folder).Names()) {
                if (Path(name).extension() == ".json") names.push_back(std::move(name));
            }
        } catch (const Files::CannotOpen& fault) {
            if (!std::exchange(namedFolder, true)) Log::Notice(std::string(fault.what()) + "; no message is taken");
        }
        std::ranges::sort(names);
        return names;
    }

    /// Removes a message from the folder; none when the file is gone or cannot be understood. One that cannot be opened
    /// is named once and left where it is.
    std::optional<TextsByKey> Take(const std::string& name) {
        try {
            return TakeFrom(Files::DropFolder(folder), name);
        } catch (const Files::CannotOpen&) {
            if (refused.insert(name).second) throw;
            return {};
        }
    }

private:
    std::optional<TextsByKey> TakeFrom(const Files::DropFolder& messages, const std::string& name) {
        std::optional<std::string> json;
        try {
            json = messages.Read(name);
            if (!json) return {};
            const Texts texts = ParseTexts(*json, folder / name);
            messages.Remove(name);
            faulty.erase(name);
            return TextsByKey(texts.begin(), texts.end());
        } catch (const Files::CannotOpen&) {
            throw;
        } catch (const std::exception&) {
            if (MayBeUnfinished(name, json.value_or(""))) return {};
            faulty.erase(name);
            messages.Rename(name, name + ".bad");
            throw;
        }
    }

    /// A faulty file is given up only when it has stayed the same between two looks.
    bool MayBeUnfinished(const std::string& name, const std::string& content) {
        return std::exchange(faulty[name], content.size()) != content.size();
    }

    const Path folder;
    std::map<std::string, std::optional<size_t>> faulty;
    std::set<std::string> refused;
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

    void Poll() override {
        if (!handlers.onMessage) return;
        const auto deliver = [this](const std::optional<TextsByKey>& message) {
            if (message && handlers.onMessage) handlers.onMessage(*message);
        };
        for (const std::string& name : folder->Waiting()) {
            worker->Ask([folder = folder, name] { return folder->Take(name); }, WhileAlive(this, deliver));
        }
    }

private:
    SharedWorker worker;
    std::shared_ptr<MessageFolder> folder;
    Handlers handlers;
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
