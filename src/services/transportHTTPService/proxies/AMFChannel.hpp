#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/NetConnection.hpp"

namespace services::transportHTTPService::proxies {

class AMFServerProxy;

// The AMF channel's wire: the one remoting connection and the call queue
// that keeps exactly one call on it. The transport service owns it (one per
// service, so one per application); its proxies refer to it without owning
// it, and the class-level names of AMFServerProxy are views onto the
// application's one.
class AMFChannel : public std::enable_shared_from_this<AMFChannel> {
public:
    // How the connection is made; null: a remoting connection over the
    // process's HTTP client. A factory that gives none leaves a stand-in
    // whose calls all fail.
    using ConnectionFactory = std::function<platform::amf::NetConnectionPtr()>;
    // The address to connect to ("<API domain>/?v=<version>"), or none.
    using Address = std::function<std::optional<std::string>()>;

    explicit AMFChannel(ConnectionFactory factory = nullptr, Address address = nullptr);
    ~AMFChannel();
    AMFChannel(const AMFChannel&) = delete;
    AMFChannel& operator=(const AMFChannel&) = delete;

    // Makes the connection, the first time only; true when it was made now.
    bool makeConnection();
    const platform::amf::NetConnectionPtr& connection() const { return connection_; }
    // Connects the connection, once made, to the address when there is one.
    void connect();
    // Where connect() takes the address from (null: nowhere).
    void setAddress(Address address) { address_ = std::move(address); }
    // Closes the connection; the call on the wire can no longer be answered
    // and ends as a failure.
    void close();

    size_t queuedCalls() const { return queue_.size(); }
    bool callOnWire() const { return sender_ != nullptr; }

    // A call waiting for the wire: its proxy, target and whole argument list.
    struct Entry {
        std::shared_ptr<AMFServerProxy> proxy;
        std::string target;
        bool withSession = false;
        std::vector<platform::base::Value> args;
    };
    // Queues the call and sends the oldest one when the wire is free.
    void enqueue(Entry entry);
    // Takes the proxy's call off the channel: out of the queue, or off the
    // wire (the connection forgets it). True when it was on the wire, whose
    // caller then frees it with finishWire().
    bool withdraw(const AMFServerProxy& proxy);
    // The call on the wire has ended: the oldest waiting call goes out.
    void finishWire();

private:
    void sendNext();
    void onWireResult(uint64_t id, const platform::base::Value& body);
    void onWireFault(uint64_t id, const platform::base::Value& fault);
    void onNetStatus(platform::events::Event& event);

    ConnectionFactory factory_;
    Address address_;
    platform::amf::NetConnectionPtr connection_;
    std::deque<Entry> queue_;
    std::shared_ptr<AMFServerProxy> sender_;  // the proxy whose call is on the wire, or null
    uint64_t wireCall_ = 0;
    platform::events::Listener statusListener_{[this](platform::events::Event& e) { onNetStatus(e); }};
};

using AMFChannelPtr = std::shared_ptr<AMFChannel>;

}  // namespace services::transportHTTPService::proxies
