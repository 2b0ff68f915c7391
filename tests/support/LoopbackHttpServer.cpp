#include "support/LoopbackHttpServer.hpp"

#include <chrono>
#include <stdexcept>

namespace testsupport {

std::string LoopbackHttpServer::Recorded::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

LoopbackHttpServer& LoopbackHttpServer::get(std::string pattern, Handler h) {
    routes_.push_back({false, std::move(pattern), std::move(h)});
    return *this;
}

LoopbackHttpServer& LoopbackHttpServer::post(std::string pattern, Handler h) {
    routes_.push_back({true, std::move(pattern), std::move(h)});
    return *this;
}

void LoopbackHttpServer::install(httplib::Server& s) {
    for (const Route& r : routes_) {
        Handler h = r.handler;
        auto wrapped = [this, h](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back({req.method, req.path, req.body, req.headers});
            }
            h(req, res);
        };
        if (r.post) s.Post(r.pattern, wrapped);
        else s.Get(r.pattern, wrapped);
    }
}

int LoopbackHttpServer::start(int port) {
    if (running()) return port_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    server_->set_keep_alive_timeout(1);
    install(*server_);
    if (port < 0) port = port_;
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        // Right after a stop the port can be briefly unavailable.
        bool bound = false;
        for (int attempt = 0; attempt < 100 && !bound; ++attempt) {
            bound = server_->bind_to_port("127.0.0.1", port);
            if (!bound) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!bound) throw std::runtime_error("loopback server: port busy");
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("loopback server: cannot bind");
    httplib::Server* s = server_.get();
    thread_ = std::thread([s] { s->listen_after_bind(); });
    // stop() only takes effect once the server runs: wait for that.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!s->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return port_;
}

void LoopbackHttpServer::stop() {
    if (!server_) return;
    release();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Recorded> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void LoopbackHttpServer::waitForRelease(int maxMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait_for(lock, std::chrono::milliseconds(maxMs), [this] { return released_; });
}

void LoopbackHttpServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    cv_.notify_all();
}

}  // namespace testsupport
