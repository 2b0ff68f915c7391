#pragma once
#include <functional>
#include <string>

namespace services::transportHTTPService::controller {

// What the transport asks of its neighbouring services: device facts and
// reachability, page views, and the local store's remembered log-in. The
// transport service fills these from the package's accessor slots when it
// starts; each empty link falls back to the default noted beside it.
struct ServiceLinks {
    std::function<bool()> isDevice;                                 // true
    std::function<bool()> isNetworkAvailable;                       // true
    std::function<void(const std::string& page)> trackPageClick;    // nothing
    std::function<void()> forgetCredentials;                        // nothing
    // Answers (later or at once) whether the remembered log-in has this
    // user name and a password hash that matches the password.
    std::function<void(const std::string& userName, const std::string& password, std::function<void(bool)> done)>
        checkRememberedLogin;                                       // no match

    bool device() const { return isDevice ? isDevice() : true; }
    bool networkAvailable() const { return isNetworkAvailable ? isNetworkAvailable() : true; }

    static ServiceLinks& instance() {
        static ServiceLinks links;
        return links;
    }
    static void resetForTests() { instance() = ServiceLinks{}; }
};

}  // namespace services::transportHTTPService::controller
