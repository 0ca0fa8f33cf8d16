/*
 * Builds the store page's address by adding the escaped identifier to it.
 */
#include "platform/services/Services.h"

#include "platform/services/WebAddress.h"

std::string Services::StorePageAddress() {
    const AppSettings& app = Settings();
    return app.storePage.empty() ? std::string() : app.storePage + WebAddress::Escape(app.identifier);
}
