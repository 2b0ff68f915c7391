/*
 * Answers a test's ad requests from values that the test can change between requests. The handlers
 * that install() registers first log the request in hits_, then build the reply from the current
 * settings; the setters replace those settings. One mutex guards both settings and log, so
 * handlers and test may run on different threads. The handlers keep a pointer to this object, so
 * it has to outlive their use by the server.
 */
#include "support/AdRoutes.hpp"

#include "support/LoopbackHttpServer.hpp"

namespace testsupport {

void AdRoutes::install(LoopbackHttpServer& server) {
    // Splits off the query: "/ads/seen?cb=abc" is stored as "/ads/seen" and "cb=abc", and a target
    // without "?" gets an empty query. It locks mutex_ itself, so handlers call it before taking
    // their own lock; std::mutex can't be locked twice by one thread.
    auto record = [this](const httplib::Request& req) {
        const size_t q = req.target.find('?');
        std::lock_guard<std::mutex> lock(mutex_);
        hits_.push_back({req.path, q == std::string::npos ? std::string() : req.target.substr(q + 1)});
    };
    server.get("/ads/config", [this, record](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard<std::mutex> lock(mutex_);
        res.status = configStatus_;
        if (configStatus_ == 200) res.set_content(config_, "application/json");
    });
    server.get("/ads/dyk\\.(php|txt)", [this, record](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard<std::mutex> lock(mutex_);
        res.status = answerStatus_;
        if (answerStatus_ == 200) res.set_content(answer_, "text/plain");
    });
    // The group captures the picture's name, which becomes the key into pictures_; names with
    // other characters or over 64 long don't match this route.
    server.get("/ads/img/([A-Za-z0-9_.-]{1,64})", [this, record](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pictures_.find(req.matches[1].str());
        // A name that setPicture() never stored gives 404, but the request is already in hits_.
        if (it == pictures_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(std::string(it->second.begin(), it->second.end()), "image/png");
    });
    server.get("/ads/seen", [this, record](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard<std::mutex> lock(mutex_);
        res.status = impressionStatus_;
    });
}

void AdRoutes::setConfig(std::string json, int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    config_ = std::move(json);
    configStatus_ = status;
}

void AdRoutes::setAnswer(std::string text, int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_ = std::move(text);
    answerStatus_ = status;
}

void AdRoutes::setPicture(const std::string& name, std::vector<uint8_t> bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    pictures_[name] = std::move(bytes);
}

void AdRoutes::setImpressionStatus(int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    impressionStatus_ = status;
}

std::vector<AdRoutes::Hit> AdRoutes::hits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hits_;
}

std::vector<AdRoutes::Hit> AdRoutes::hitsOf(const std::string& path) const {
    std::vector<Hit> out;
    // hits() locks and returns a copy, so the loop works on a snapshot; holding mutex_ while
    // calling it would lock twice.
    for (auto& h : hits())
        if (h.path == path) out.push_back(h);
    return out;
}

}  // namespace testsupport
