/*
 * Turns a service object's call into an entry on the AMF channel and reports its end through the
 * reply handler. The phase goes from Idle to Queued in call(), to OnWire when the channel sends
 * it, and back to Idle in endCall(), the one way a call ends. The proxy holds its channel weakly,
 * while a queued or sent entry holds the proxy strongly. The static functions work on the
 * application's channel, which need not be the one given to the constructor.
 */
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"

#include "base/Report.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

namespace services::transportHTTPService::proxies {

using base::Report;
using platform::base::Value;

AMFServerProxy::AMFServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber,
                               AMFChannelPtr channel)
    : ServerProxy(std::move(baseUrl), std::move(serviceName), std::move(versionNumber)) {
    if (!channel) channel = applicationChannel();
    channel_ = channel;
    // makeConnection() is true for the first proxy only, so later ones share the connection
    // without connecting it again.
    if (channel && channel->makeConnection()) channel->connect();
}

AMFServerProxy::~AMFServerProxy() = default;

AMFChannelPtr AMFServerProxy::applicationChannel() {
    // The cast gives null for an empty slot as well as for a service of another type.
    auto* service = dynamic_cast<TransportHTTPService*>(ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE);
    return service ? service->amfChannel() : nullptr;
}

platform::amf::NetConnectionPtr AMFServerProxy::connection() {
    auto c = applicationChannel();
    return c ? c->connection() : nullptr;
}

void AMFServerProxy::invokeNetConnectionURI() {
    if (auto c = applicationChannel()) c->connect();
}

void AMFServerProxy::closeNetConnection() {
    if (auto c = applicationChannel()) c->close();
}

size_t AMFServerProxy::queuedCalls() {
    auto c = applicationChannel();
    return c ? c->queuedCalls() : 0;
}

bool AMFServerProxy::callOnWire() {
    auto c = applicationChannel();
    return c && c->callOnWire();
}

bool AMFServerProxy::isFaultShaped(const Value& result) {
    if (!result.isObject()) return false;
    Value info = result.get("info");
    if (info.isObject() && !info.get("description").isNullish()) return true;
    // The presence of one key is enough; its value is not looked at. A normal reply with a member
    // named "rootCause" would therefore count as a fault.
    for (const char* k : {"faultCode", "faultString", "faultDetail", "rootCause"})
        if (result.asObject()->has(k)) return true;
    return false;
}

void AMFServerProxy::call(const std::string& command, const std::vector<Value>& parameters,
                          interfaces::ReplyHandler callback, bool isCallWithSession) {
    auto self = sharedAs<AMFServerProxy>();
    // Without a shared owner the call cannot be queued; it is dropped and the callback is not run.
    if (!self) return;
    if (phase_ != Phase::Idle) {
        // One call per proxy: the service object never hands on a second one.
        Report::TRACE_INFO(this, "(call) refused, a call is already under way:", command);
        // The refused call's callback is not run, and the one under way keeps its own.
        return;
    }
    callback_ = std::move(callback);
    target_ = command;
    auto channel = channel_.lock();
    if (!channel) {
        // No transport service holds a channel (or it is gone): the call
        // fails later, on the loop, as one that found no connection would.
        phase_ = Phase::Queued;
        std::weak_ptr<AMFServerProxy> weak = self;
        platform::loop::EventLoop::instance().post([weak] {
            auto p = weak.lock();
            // A close() before the loop gets here has already ended the call and set the phase to
            // Idle.
            if (!p || p->phase_ != Phase::Queued) return;
            p->endCall(false, nullptr, platform::amf::NetStatusEvent::notSentFailure("HTTP: Failed (no connection)", 0));
        });
        return;
    }
    AMFChannel::Entry e{self, command, isCallWithSession, {}};
    e.args.reserve(parameters.size() + 1);
    // The session goes first because sendNext() refreshes argument 0: parameters (a, b) become
    // (session, a, b).
    if (isCallWithSession) e.args.push_back(serviceObject::TransportAMFServiceObject::CURRENT_SESSION);
    e.args.insert(e.args.end(), parameters.begin(), parameters.end());
    // Set before enqueue(), which may send at once and move the phase to OnWire; set afterwards it
    // would overwrite that.
    phase_ = Phase::Queued;
    channel->enqueue(std::move(e));
}

void AMFServerProxy::endCall(bool status, const Value& response, const platform::events::EventPtr& event) {
    auto self = sharedAs<AMFServerProxy>();  // the callback may let go of the last other holder
    auto channel = channel_.lock();
    bool wasOnWire = phase_ != Phase::Idle && channel && channel->withdraw(*this);
    // Idle before the callback, so that the callback can start a new call on this same proxy.
    phase_ = Phase::Idle;
    // Copied, because a new call or a cleanup() inside the callback replaces callback_ while it
    // runs.
    auto cb = callback_;
    if (cb) cb(status, response, "", event);
    if (wasOnWire) channel->finishWire();
}

void AMFServerProxy::close() {
    Report::ERROR(this, Report::SEV_1_ERROR(), CLOSE_MESSAGE);
    // An idle proxy has still made the report above, but there is no call to end.
    if (phase_ == Phase::Idle) return;
    endCall(false, nullptr, nullptr);
}

// Does not end a call under way: it keeps its place and later ends without a callback.
void AMFServerProxy::cleanup(int viewID) { ServerProxy::cleanup(viewID); }

}  // namespace services::transportHTTPService::proxies
