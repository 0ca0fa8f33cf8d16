/*
 * Runs an HTTP server on its own thread and a free loopback port, so that a test can answer, count
 * or hold up requests. The constructor returns once the server runs; the destructor frees held
 * requests before it stops the server and joins the thread.
 */
#pragma once

#include <httplib.h>

#include <future>
#include <string>
#include <thread>

/// A web server on this machine that gives every GET to one handler, for as long as it lives.
class LoopbackServer {
public:
    /// Without a handler it takes requests and never answers them.
    explicit LoopbackServer(httplib::Server::Handler answer = {}) {
        server.Get(".*", [this, answer = std::move(answer)](const httplib::Request& request, httplib::Response& reply) {
            ++requests;
            if (answer) {
                answer(request, reply);
            } else {
                ended.wait();
            }
        });
        // Bound before the thread starts, so the port is known to Address from the start.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        // Wakes the handlers that wait on `ended`, or the join below would never return.
        end.set_value();
        server.stop();
        thread.join();
    }

    static httplib::Server::Handler Answering(std::string body, int status = 200) {
        return [body = std::move(body), status](const httplib::Request& /*request*/, httplib::Response& reply) {
            reply.status = status;
            reply.set_content(body, "application/json");
        };
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    int Requests() const { return requests; }
    void AwaitRequest() const {
        while (requests == 0) std::this_thread::yield();
    }

private:
    httplib::Server server;
    int port = 0;
    std::atomic<int> requests = 0;
    std::promise<void> end;
    // Shared, because several handlers may wait at once.
    std::shared_future<void> ended = end.get_future();
    std::thread thread;
};
