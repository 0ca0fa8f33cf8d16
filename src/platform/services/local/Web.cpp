/*
 * Fetches web addresses through a back end on the worker's thread, and hands links to a browser
 * function. Either way the address must first pass `WebAddress::IsValid`. A bad address, a missing
 * network or an exception from the back end reaches the caller of `Get` as the reply's `error`.
 */
#include "platform/core/Log.h"
#include "platform/services/WebAddress.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/Worker.h"

namespace Local {
namespace {

class LocalHttp final : public Http {
public:
    LocalHttp(SharedWorker thread, std::shared_ptr<HttpBackEnd> carrier)
        : worker(std::move(thread)), backEnd(std::move(carrier)) {}
    // The flag is shared with the jobs, which may outlive this object. Those still queued then
    // answer "no network" without a request, and a running one has the flag in its back end's
    // hands. `done` is reported even so, and must not count on this object.
    ~LocalHttp() override { *cancelled = true; }

    bool IsOnline() const override { return backEnd && backEnd->IsOnline(); }

    void Get(std::string address, std::function<void(const HttpReply&)> done) override {
        const auto fetch = [backEnd = backEnd, cancelled = cancelled, address = std::move(address)]() -> HttpReply {
            if (!WebAddress::IsValid(address)) return {.error = "not an http or https address"};
            if (!backEnd || *cancelled) return {.error = "no network"};
            try {
                // An exception is caught here and not left to the worker, which would show a
                // notice and report a default reply with no word of the failure.
                return backEnd->Get(address, *cancelled);
            } catch (const std::exception& failure) {
                return {.error = std::string("request failed: ") + failure.what()};
            }
        };
        worker->Ask(fetch, std::move(done));
    }

private:
    SharedWorker worker;
    std::shared_ptr<HttpBackEnd> backEnd;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

class LocalLinks final : public Links {
public:
    explicit LocalLinks(std::function<void(const std::string&)> browser) : openBrowser(std::move(browser)) {}

    void Open(const std::string& address) override {
        if (!WebAddress::IsValid(address)) {
            Log::Notice("a link was not opened, as it is no http or https address");
        } else if (openBrowser) {
            openBrowser(address);
        }
    }

private:
    std::function<void(const std::string&)> openBrowser;
};

} // namespace

std::shared_ptr<Http> MakeHttp(SharedWorker worker, std::shared_ptr<HttpBackEnd> backEnd) {
    return std::make_shared<LocalHttp>(std::move(worker), std::move(backEnd));
}

std::shared_ptr<Links> MakeLinks(std::function<void(const std::string&)> openBrowser) {
    return std::make_shared<LocalLinks>(std::move(openBrowser));
}

} // namespace Local
