#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/amf/NetConnection.hpp"
#include "platform/net/Http.hpp"

namespace platform::amf {

// The remoting connection over HTTP: one POST per call of an AMF0 envelope
// ("Content-Type: application/x-amf") to the gateway address; the reply
// envelope's "/n/onResult" goes to the responder's result, "/n/onStatus"
// to its status. Failures on the way end the call with a "netStatus" event:
// "NetConnection.Call.Failed" ("HTTP: Status <code>" for an answer other
// than 200, "HTTP: Failed (<reason>)" when no answer came or it was larger
// than the limit, "Arguments could not be written: <why>" when the call was
// not sent) or "NetConnection.Call.BadVersion" for a body that is not a
// reply envelope of the call. A failure is `notSent` when the call was never
// sent or HTTP says it never reached the server (`net::neverReachedServer`).
class RemotingConnection : public NetConnection {
public:
    static constexpr const char* CONTENT_TYPE = "application/x-amf";
    // Replies are decoded on the loop: the bound keeps the largest one the
    // server may send (a log-in reply is about 10 KB) well inside a frame.
    static constexpr size_t DEFAULT_MAX_REPLY_BYTES = 512 * 1024;

    // null: the process's shared HTTP client.
    explicit RemotingConnection(std::shared_ptr<net::IHttpClient> client = nullptr);
    ~RemotingConnection() override;
    std::string qualifiedClassName() const override { return "platform.amf::RemotingConnection"; }

    void connect(const std::optional<std::string>& uri) override;
    void close() override;
    bool connected() const override { return uri_.has_value(); }
    std::optional<std::string> uri() const override { return uri_; }
    uint64_t call(const std::string& command, Responder responder, const std::vector<base::Value>& args) override;
    void forget(uint64_t callId) override;

    size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    // The HTTP exchange's own limit; the transport's frame time-out is the
    // one that normally ends a stalled call first.
    double timeoutMs = 120000;
    size_t callsUnderWay() const { return calls_.size(); }

private:
    struct Pending {
        uint64_t httpId = 0;
        std::string command;
        std::string responseUri;
        Responder responder;
    };
    void onAnswer(uint64_t id, const net::HttpResponse& response);
    void fail(uint64_t id, const std::string& command, const char* code, const std::string& description,
              bool notSent = false);
    void failLater(uint64_t id, const std::string& command, Responder responder, const std::string& description);

    std::shared_ptr<net::IHttpClient> client_;
    std::optional<std::string> uri_;
    std::map<uint64_t, Pending> calls_;
    uint64_t next_ = 0;
    uint64_t responseCounter_ = 0;
};

}  // namespace platform::amf
