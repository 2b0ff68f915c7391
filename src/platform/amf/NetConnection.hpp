#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::amf {

// A status of a remoting connection. `info` is a plain object with the
// members "code", "level" and "description"; `callId` names the call that
// the status ends (0 for a status of the connection itself). `notSent` is
// true only when the call it ends is known not to have reached the server
// (no address, no connection made, the request refused before it went out,
// a failed TLS handshake); a call that went out and lost its answer is never
// "not sent", since the server may have carried it out.
class NetStatusEvent : public platform::events::ClonedEvent<NetStatusEvent, events::Event> {
public:
    static constexpr const char* NET_STATUS = "netStatus";

    NetStatusEvent(std::string type, base::Value info, uint64_t callId = 0, bool notSent = false)
        : ClonedEvent(std::move(type)), info(std::move(info)), callId(callId), notSent(notSent) {}
    std::string qualifiedClassName() const override { return "platform.amf::NetStatusEvent"; }

    // Empty where the member is missing or no text.
    std::string code() const { return info.get("code").asString(); }
    std::string description() const { return info.get("description").asString(); }

    static std::shared_ptr<NetStatusEvent> make(const std::string& code, const std::string& description,
                                                uint64_t callId, const std::string& level = "error",
                                                bool notSent = false) {
        return std::make_shared<NetStatusEvent>(
            NET_STATUS, base::Value::object({{"code", code}, {"level", level}, {"description", description}}),
            callId, notSent);
    }
    // A "NetConnection.Call.Failed" of a call known not to have reached the server.
    static std::shared_ptr<NetStatusEvent> notSentFailure(const std::string& description, uint64_t callId) {
        return make("NetConnection.Call.Failed", description, callId, "error", true);
    }

    base::Value info;
    uint64_t callId;
    bool notSent;
};

// Where the ending of one call goes: the decoded result, or the fault the
// server answered with.
struct Responder {
    std::function<void(const base::Value&)> result;
    std::function<void(const base::Value&)> status;
};

// A remoting connection: remote calls named "Service.method" to one
// gateway address. Every call ends exactly once, later and never inside
// call(): through the responder's result, its status (a server fault), or a
// "netStatus" event carrying the call's id (the call failed on the way;
// its `notSent` tells a call that never reached the server from one whose
// outcome is unknown).
class NetConnection : public events::EventDispatcher {
public:
    static constexpr const char* CALL_FAILED = "NetConnection.Call.Failed";
    static constexpr const char* CALL_BAD_VERSION = "NetConnection.Call.BadVersion";
    static constexpr const char* CONNECT_NETWORK_CHANGE = "NetConnection.Connect.NetworkChange";

    ~NetConnection() override = default;
    std::string qualifiedClassName() const override { return "platform.amf::NetConnection"; }

    // Sets the gateway address (null or empty: none). Calls already sent
    // keep their address.
    virtual void connect(const std::optional<std::string>& uri) = 0;
    // Drops the address and every call still under way, without endings.
    virtual void close() = 0;
    virtual bool connected() const = 0;
    virtual std::optional<std::string> uri() const = 0;
    // Sends one call; returns its id (never 0).
    virtual uint64_t call(const std::string& command, Responder responder, const std::vector<base::Value>& args) = 0;
    // Forgets a call under way: none of its endings will come.
    virtual void forget(uint64_t callId) = 0;
};

using NetConnectionPtr = std::shared_ptr<NetConnection>;

}  // namespace platform::amf
