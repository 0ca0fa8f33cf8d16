/*
 * Fetches web replies with libcurl, tells whether a network link is up, and hands addresses to the
 * desktop's browser. Each Get builds a Transfer of its own, which sets up a request, drives it on
 * the calling thread until it ends or is cancelled, and cleans up after it. Failures of the
 * request itself come back as the reply's error text, and a body is handed over only with a 2xx
 * status.
 */
#include "platform/desktop/Web.h"

#include "platform/core/Log.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr const char* SECURE = "https";
constexpr long MOST_REDIRECTS = 5;
/// How long a cancelled request may go on.
constexpr int POLL_MILLISECONDS = 10;

// Ignores case in the address, as schemes do: "HTTPS:" counts as secure. The colon keeps a longer
// scheme that merely starts with the same letters from matching.
bool IsSecure(std::string_view address) {
    constexpr std::string_view SCHEME = "https:";
    return address.size() >= SCHEME.size() && std::equal(SCHEME.begin(), SCHEME.end(), address.begin(),
                                                         [](char a, char b) { return a == std::tolower(b); });
}

/// One request, from setting it up to cleaning up after it.
class Transfer {
public:
    Transfer(const std::string& address, HttpLimits limits) : mostBytes(limits.bytes) {
        // A throw here skips the destructor, which is right as nothing has been added to the
        // driver yet; the members still free whichever handle was made.
        if (!request || !driver) throw std::runtime_error("libcurl could not start");
        Set(CURLOPT_URL, address.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // What was asked for over a secure line is never sent over a plain one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(address) ? SECURE : PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // Bounds the whole request, redirects included, not each step of it.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, cleaning up waits for a name look-up that may never end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer until the request is over, so a Transfer must not move; hence
        // no copying.
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(driver.get(), request.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(driver.get(), request.get()); }

    HttpReply Run(const std::atomic<bool>& cancelled) {
        int running = 1;
        // The flag is looked at once a turn, and a turn waits at most 10 milliseconds for the
        // network.
        while (!cancelled && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(driver.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        int queued = 0;
        const CURLMsg* end = curl_multi_info_read(driver.get(), &queued);
        // Only a finished request leaves a message, so none means that it was cancelled or that
        // the driver failed.
        if (!end) return {.error = "abandoned"};
        // Asked before the result, which would only say that writing failed.
        if (tooLarge) return {.error = "the reply is too large"};
        if (end->data.result != CURLE_OK) return {.error = curl_easy_strerror(end->data.result)};

        long status = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects have been followed by now, so this is the last reply's status: 204 / 100 is 2
        // and passes, 404 / 100 is 4 and does not.
        if (status / 100 != 2) return {.error = "status " + std::to_string(status)};
        return {.body = std::move(body)};
    }

private:
    // curl_easy_setopt takes variable arguments and converts nothing, so numbers must be passed as
    // long, as in 1L.
    template <class Value> void Set(CURLoption option, Value value) { curl_easy_setopt(request.get(), option, value); }

    static size_t Receive(char* bytes, size_t /*always 1*/, size_t count, void* receiver) {
        auto& transfer = *static_cast<Transfer*>(receiver);
        // A body of exactly mostBytes is still accepted; the piece that would pass it is not
        // stored, and the error ends the request.
        transfer.tooLarge = transfer.body.size() + count > transfer.mostBytes;
        if (transfer.tooLarge) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    // Declared before the request so that it is destroyed after it, the order that libcurl asks
    // for.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
    size_t mostBytes;
    std::string body;
    bool tooLarge = false;
};

class CurlHttp final : public HttpBackEnd {
public:
    explicit CurlHttp(HttpLimits given) : limits(given) {}

    bool IsOnline() const override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0) return false;
        const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
        // A running link with an IPv4 or IPv6 address is enough, loopback aside; nothing is sent,
        // so a true does not promise that any server can be reached. Some entries have no address
        // at all.
        for (const ifaddrs* link = first; link; link = link->ifa_next) {
            const bool hasAddress =
                link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
            if (hasAddress && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
        }
        return false;
    }

    HttpReply Get(const std::string& address, const std::atomic<bool>& cancelled) override {
        // Started here, so that a game that asks for nothing never pays for it.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // The start is tried once, so a failure is given again to every later call.
        if (started != CURLE_OK) return {.error = curl_easy_strerror(started)};
        return Transfer(address, limits).Run(cancelled);
    }

private:
    HttpLimits limits;
};

} // namespace

std::shared_ptr<HttpBackEnd> MakeCurlHttp(HttpLimits limits) { return std::make_shared<CurlHttp>(limits); }

void OpenSystemBrowser(const std::string& address) {
    std::string opener = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Notice("no browser could be started for " + address);
        return;
    }
    // The child must be waited for, or it would stay behind as a zombie once it exits. The thread
    // holds only a copy of its number, so it may outlive this call.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
