#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"

namespace services::registryService::controller {

// What the settings fill asks of its neighbours: device facts and network
// changes from the device data service, a new registry record from the
// object library, and the client-registry call through the transport. The
// registry service fills these from its package's accessor slots; an empty
// link falls back to the default noted beside it.
struct RegistryLinks {
    std::function<bool()> isDevice;                                     // true
    std::function<bool()> isNetworkAvailable;                           // false
    // Listens for "NETWORK_STATUS_CHANGE" (one listener at a time).
    std::function<void(std::function<void()> onChange)> addNetworkListener;  // nothing
    std::function<void()> removeNetworkListener;                        // nothing
    // A new, empty registry record (a record with `service` and `settings`).
    std::function<platform::base::Value()> newRequestRecord;            // a plain object
    // Sends "RegistryService.getClientRegistry" without a session to the
    // configuration URL with the record as its one argument. Later, exactly
    // one of the two: onReply with whether a reply came and its `result`,
    // or onError.
    using ReplyCallback = std::function<void(bool hasReply, const platform::base::Value& result)>;
    std::function<void(const std::optional<std::string>& configurationURL, const platform::base::Value& record,
                       ReplyCallback onReply, std::function<void()> onError)>
        callClientRegistry;                                             // onError at once

    bool device() const { return isDevice ? isDevice() : true; }
    bool networkAvailable() const { return isNetworkAvailable ? isNetworkAvailable() : false; }
};

}  // namespace services::registryService::controller
