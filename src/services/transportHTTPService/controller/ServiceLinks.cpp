/*
 * Answers the transport's questions to its neighbours by trying, in a fixed order, the link set on
 * the struct, then the service in the accessor slot, then a default. The slots are looked up anew
 * on every call, so a service that is set there later is still found. The remembered log-in check
 * takes two steps: it reads the stored row and compares the user name, then hands the password and
 * the stored hash to an asynchronous verifier.
 */
#include "services/transportHTTPService/controller/ServiceLinks.hpp"

#include "platform/crypto/PasswordHash.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"

namespace services::transportHTTPService::controller {

using Accessor = ServiceUtilityAccessor;

bool ServiceLinks::device() const {
    if (isDevice) return isDevice();
    if (auto* d = Accessor::DEVICE_DATA_SERVICE) return d->isDevice();
    return true;
}

bool ServiceLinks::networkAvailable() const {
    if (isNetworkAvailable) return isNetworkAvailable();
    if (auto* d = Accessor::DEVICE_DATA_SERVICE) return d->isNetworkAvailable();
    return true;
}

// networkAvailable() also returns true when there is nobody to ask; this tells that default apart
// from a real answer.
bool ServiceLinks::hasNetworkSource() const { return isNetworkAvailable || Accessor::DEVICE_DATA_SERVICE; }

void ServiceLinks::track(const std::string& page) const {
    if (trackPageClick) trackPageClick(page);
    else if (auto* s = Accessor::STATISTICS_SERVICE) s->trackPomarlyPageClick(page);
}

void ServiceLinks::forget() const {
    if (forgetCredentials) forgetCredentials();
    else if (auto* s = Accessor::LOCAL_STORAGE_SERVICE) s->forgetCredentials();
}

void ServiceLinks::remembered(const std::string& userName, const std::string& password,
                              std::function<void(bool)> done) const {
    if (checkRememberedLogin) {
        checkRememberedLogin(userName, password, std::move(done));
        return;
    }
    auto* store = Accessor::LOCAL_STORAGE_SERVICE;
    if (!store || !store->authQueries()) {
        // Posted instead of called, so that done never runs inside remembered(), even when there
        // is no store to ask.
        platform::loop::EventLoop::instance().post([done] { done(false); });
        return;
    }
    // The remembered row keeps a salted hash: the check runs off the loop.
    auto onRows = [userName, password, done](const std::shared_ptr<localStorageService::interfaces::ISQLResultProxy>& r) {
        platform::base::Value rows = r ? r->data() : platform::base::Value();
        platform::base::Value row = rows.at(0);
        platform::base::Value name = row.get("username");
        platform::base::Value hash = row.get("password");
        // Without two texts, or with another user's name, the answer is no before any hash work
        // starts.
        if (!name.isString() || !hash.isString() || name.asString() != userName) {
            done(false);
            return;
        }
        platform::crypto::verifyPasswordAsync(password, hash.asString(), done);
    };
    store->executeSQLStatement(store->authQueries()->selectNotNullCredentials(), nullptr, onRows,
                               [done](const std::shared_ptr<platform::sql::SQLError>&) { done(false); });
}

}  // namespace services::transportHTTPService::controller
