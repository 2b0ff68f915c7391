#pragma once
#include <functional>
#include <string>

namespace services::transportHTTPService::controller {

// What the transport asks of its neighbouring services: device facts and
// reachability, page views, and the local store's remembered log-in. Each
// question goes to the link set here when there is one (tests, tools), else
// to the service in the package's accessor slot, else to the default noted
// beside it.
struct ServiceLinks {
    std::function<bool()> isDevice;                                 // true
    std::function<bool()> isNetworkAvailable;                       // true
    std::function<void(const std::string& page)> trackPageClick;    // nothing
    std::function<void()> forgetCredentials;                        // nothing
    // Answers (later, never inside the call) whether the remembered log-in
    // has this user name and a password hash that matches the password.
    std::function<void(const std::string& userName, const std::string& password, std::function<void(bool)> done)>
        checkRememberedLogin;                                       // no match

    bool device() const;
    bool networkAvailable() const;
    // Whether a device data service (or a link in its place) answers.
    bool hasNetworkSource() const;
    void track(const std::string& page) const;
    void forget() const;
    void remembered(const std::string& userName, const std::string& password, std::function<void(bool)> done) const;

    static ServiceLinks& instance() {
        static ServiceLinks links;
        return links;
    }
    static void resetForTests() { instance() = ServiceLinks{}; }
};

}  // namespace services::transportHTTPService::controller
