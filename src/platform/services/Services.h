#pragma once

// The world outside the game, as narrow interfaces. Every call is made on the main thread and returns at once. Every
// callback runs on the main thread in a later frame, so wrap one that captures `this` in `WhileAlive`.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DisplayAdNetwork;
class Notifications;
class VideoAdNetwork;

using TextsByKey = std::map<std::string, std::string>;

/// The resource "app_settings".
struct AppSettings {
    std::string identifier;
    std::string version;
    /// Scheme and host of the server that configures the ads; empty for none.
    std::string configServer;
    /// The address that, with the identifier added, is the app's page in a store; empty for none.
    std::string storePage;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionRules(std::chrono::seconds minimumDuration, std::chrono::seconds timeout) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

class Social {
public:
    virtual ~Social() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

/// Texts by key that are fetched first and take effect when they are activated.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void SetDeveloperMode(bool on) = 0;
    /// Always fetches afresh. `done` runs after a failure too.
    virtual void Fetch(std::function<void()> done) = 0;
    virtual void ActivateFetched() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    /// Empty for an unknown key.
    virtual std::string GetString(const std::string& key) const = 0;
};

/// Texts by key that announce their own updates.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;
    /// Calls `onUpdated` when the settings have arrived.
    virtual void Listen(std::function<void()> onUpdated) = 0;
    /// Empty for an unknown key.
    virtual std::string GetString(const std::string& key) const = 0;
};

class CloudMessaging {
public:
    struct Handlers {
        std::function<void(const std::string& token)> onToken;
        std::function<void(const TextsByKey& data)> onMessage;
    };

    virtual ~CloudMessaging() = default;
    virtual void CheckDependencies(std::function<void()> done) = 0;
    virtual void Listen(Handlers handlers) = 0;
    virtual void StopListening() = 0;
    /// Looks for new messages. The listener calls it now and then, which keeps their arrival in step with game time.
    virtual void Poll() = 0;
};

struct HttpReply {
    std::string body;
    /// Why there is no body: a bad address, no answer, an error status, too large a reply.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

class Http {
public:
    virtual ~Http() = default;
    /// Whether the device is on any network. No request is made.
    virtual bool IsOnline() const = 0;
    /// Fetches text or bytes from a web address. `done` runs exactly once, unless the game ends first.
    virtual void Get(std::string address, std::function<void(const HttpReply&)> done) = 0;
};

class Links {
public:
    virtual ~Links() = default;
    /// Shows a web address in the browser; any other text is refused with a notice.
    virtual void Open(const std::string& address) = 0;
};

/// All the services of one game, which reaches them as `App::GetServices()`. A test may replace any of them.
struct Services {
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Social> social;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<RemoteSettings> remoteSettings;
    std::shared_ptr<CloudMessaging> messaging;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<DisplayAdNetwork> displayAds;
    std::shared_ptr<VideoAdNetwork> videoAds;
    std::shared_ptr<Http> http;
    std::shared_ptr<Links> links;

    virtual ~Services() = default;

    virtual const AppSettings& Settings() = 0;
    /// Does `job` on a thread of its own, such as unpacking a picture from outside, so that no frame waits for it;
    /// then `report` runs on the main thread. The job must not touch the game.
    virtual void RunAside(std::function<void()> job, std::function<void()> report) = 0;
    /// Returns when all work asked for so far is done and its reports are in the mailbox. Called before every frame,
    /// it makes a run repeatable; a game in a window never calls it.
    virtual void WaitUntilIdle() = 0;

    bool IsOnline() const { return http->IsOnline(); }
    /// The app's own page in the store; empty when the settings name no store.
    std::string StorePageAddress();
};
