#pragma once

#include "platform/services/Services.h"

#include <atomic>
#include <filesystem>
#include <optional>

class Mailbox;

/// Carries out web requests; "platform/desktop/Web.h" has the real one.
class HttpBackEnd {
public:
    virtual ~HttpBackEnd() = default;
    virtual bool IsOnline() const = 0;
    /// Runs on a worker thread and may block it, but gives up soon after `cancelled` is set.
    virtual HttpReply Get(const std::string& address, const std::atomic<bool>& cancelled) = 0;
};

struct LocalServicesSetup {
    /// The services keep their files in its subfolder "services".
    std::filesystem::path dataFolder;
    /// The one that the engine is given as well.
    std::shared_ptr<Mailbox> mailbox;
    /// When unset, the resource "app_settings" is read on first use.
    std::optional<AppSettings> settings;
    bool fromNotification = false;
    /// Without one the device is offline and every request fails.
    std::shared_ptr<HttpBackEnd> http;
    /// Is handed web addresses only, on the main thread. Without one no link opens.
    std::function<void(const std::string& address)> openBrowser;
    /// Sees each analytics event as it is recorded, on the main thread.
    std::function<void(const std::string& name)> onAnalyticsEvent;
};

/// Services that need nothing but the data folder; docs/services.md describes them. They may be made before the
/// engine. Dropping them finishes their writes and abandons their requests.
std::shared_ptr<Services> MakeLocalServices(const LocalServicesSetup& setup);
