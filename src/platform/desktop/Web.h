#pragma once

#include "platform/services/LocalServices.h"

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(8);
    size_t bytes = size_t{4} * 1024 * 1024;
};

/// For `LocalServicesSetup::http`.
std::shared_ptr<HttpBackEnd> MakeCurlHttp(HttpLimits limits = {});

/// For `LocalServicesSetup::openBrowser`. No shell sees the address, and the browser is not waited for.
void OpenSystemBrowser(const std::string& address);
