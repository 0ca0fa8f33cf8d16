/*
 * Builds the set of services that work on the local machine and gives those that keep files a
 * place under "services" in the data folder. Three workers share one mailbox: one for the file
 * services and the ads, one for web requests and one for jobs run aside. The app's settings are
 * either handed in with the setup or read from a resource on first use.
 */
#include "platform/services/LocalServices.h"

#include "platform/json/JsonMapper.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/Worker.h"
#include "platform/storage/Resources.h"

BOOST_DESCRIBE_STRUCT(AppSettings, (), (identifier, version, configServer, storePage))
JSON_RECORD(AppSettings);

namespace {

class LocalServices final : public Services {
public:
    explicit LocalServices(const LocalServicesSetup& setup)
        : settings(setup.settings), worker(std::make_shared<Worker>(setup.mailbox)),
          webWorker(std::make_shared<Worker>(setup.mailbox)), asideWorker(std::make_shared<Worker>(setup.mailbox)) {
        const std::filesystem::path folder = setup.dataFolder / "services";
        analytics = Local::MakeAnalytics(worker, folder / "analytics.jsonl", setup.onAnalyticsEvent);
        // The same file as for analytics. Both services write to it through the same worker, which
        // keeps their lines in one queue.
        social = Local::MakeSocial(worker, folder / "analytics.jsonl");
        remoteConfig = Local::MakeRemoteConfig(worker, folder / "remote_config.json");
        remoteSettings = Local::MakeRemoteSettings(worker, folder / "remote_settings.json");
        messaging = Local::MakeCloudMessaging(worker, folder / "messages");
        notifications = Local::MakeNotifications(worker, folder / "notification.json", setup.fromNotification);
        displayAds = Local::MakeDisplayAds(worker);
        videoAds = Local::MakeVideoAds(worker);
        http = Local::MakeHttp(webWorker, setup.http);
        links = Local::MakeLinks(setup.openBrowser);
    }

    const AppSettings& Settings() override {
        // Once filled, the optional is not changed again, so the returned reference stays good as
        // long as this object lives.
        if (!settings) settings = Json::Read<AppSettings>(Resources::LoadText("app_settings"), "app_settings.json");
        return *settings;
    }

    void RunAside(std::function<void()> job, std::function<void()> report) override {
        asideWorker->Run(std::move(job), std::move(report));
    }

    void WaitUntilIdle() override {
        worker->WaitUntilIdle();
        webWorker->WaitUntilIdle();
        asideWorker->WaitUntilIdle();
    }

private:
    std::optional<AppSettings> settings;
    std::shared_ptr<Worker> worker;
    /// Apart from the other, so that a slow server delays nothing but requests.
    std::shared_ptr<Worker> webWorker;
    // Apart from the other two, so that a long job holds up neither file writes nor requests.
    std::shared_ptr<Worker> asideWorker;
};

} // namespace

std::shared_ptr<Services> MakeLocalServices(const LocalServicesSetup& setup) {
    return std::make_shared<LocalServices>(setup);
}
