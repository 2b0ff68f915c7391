#pragma once
#include <httplib.h>
// The resolver headers that httplib pulls in define STATUS, which clashes
// with ordinary names such as StatusEvent::STATUS.
#ifdef STATUS
#undef STATUS
#endif

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A real HTTP server on 127.0.0.1 for tests, on an ephemeral port. Routes
// are kept across stop()/start(), so a test can make the port refuse
// connections for a while and then answer again on the same port.
class LoopbackHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    struct Recorded {
        std::string method;
        std::string path;
        std::string body;
        httplib::Headers headers;
        std::string header(const std::string& name) const;
    };

    LoopbackHttpServer() = default;
    // An HTTPS server with the given PEM certificate and key files.
    LoopbackHttpServer(std::string certFile, std::string keyFile)
        : certFile_(std::move(certFile)), keyFile_(std::move(keyFile)) {}
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Routes (regular-expression patterns). GET routes also answer HEAD.
    LoopbackHttpServer& get(std::string pattern, Handler h);
    LoopbackHttpServer& post(std::string pattern, Handler h);
    // Sends replies without waiting to fill segments (from the next start).
    LoopbackHttpServer& tcpNoDelay(bool on = true) {
        tcpNoDelay_ = on;
        return *this;
    }

    // Starts listening; port 0 picks a free one (the first start) or reuses
    // the last one. Returns the port.
    int start(int port = -1);
    void stop();
    bool running() const { return thread_.joinable(); }

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;  // http:// or https://

    std::vector<Recorded> requests() const;
    size_t requestCount() const;

    // For handlers that must not answer in time: waits until release() or
    // stop(), at most maxMs of real time (a guard only: every test releases
    // or stops its server).
    static constexpr int HOLD_GUARD_MS = 120000;
    void waitForRelease(int maxMs = HOLD_GUARD_MS);
    // Handlers waiting in waitForRelease() now.
    size_t held() const;
    void release();
    // After a release(), makes the next waitForRelease() wait again.
    void hold();

private:
    struct Route {
        bool post;
        std::string pattern;
        Handler handler;
    };
    void install(httplib::Server& s);

    std::string certFile_;
    std::string keyFile_;
    std::vector<Route> routes_;
    bool tcpNoDelay_ = false;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    size_t held_ = 0;
    std::vector<Recorded> requests_;
};

// Writes a self-signed certificate for 127.0.0.1 and its key as PEM files
// (cert.pem, key.pem) into the folder. Returns false on failure.
bool writeSelfSignedCertificate(const std::string& folder);

}  // namespace testsupport
