#pragma once

#include "platform/services/LocalServices.h"

class Worker;

/// The makers of the services that `MakeLocalServices` gathers.
namespace Local {

using Path = std::filesystem::path;
using SharedWorker = std::shared_ptr<Worker>;

/// When the file of events reaches this size, its older half is dropped.
inline constexpr size_t LARGEST_EVENT_FILE = size_t{512} * 1024;

std::shared_ptr<Analytics> MakeAnalytics(SharedWorker worker, Path file,
                                         std::function<void(const std::string&)> onEvent);
std::shared_ptr<Social> MakeSocial(SharedWorker worker, Path file);
std::shared_ptr<RemoteConfig> MakeRemoteConfig(SharedWorker worker, Path file);
std::shared_ptr<RemoteSettings> MakeRemoteSettings(SharedWorker worker, Path file);
std::shared_ptr<CloudMessaging> MakeCloudMessaging(SharedWorker worker, Path folder);
std::shared_ptr<Notifications> MakeNotifications(SharedWorker worker, Path file, bool openedTheApp);
std::shared_ptr<DisplayAdNetwork> MakeDisplayAds(SharedWorker worker);
std::shared_ptr<VideoAdNetwork> MakeVideoAds(SharedWorker worker);
std::shared_ptr<Http> MakeHttp(SharedWorker worker, std::shared_ptr<HttpBackEnd> backEnd);
std::shared_ptr<Links> MakeLinks(std::function<void(const std::string&)> openBrowser);

} // namespace Local
