#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"

#include <deque>

#include "base/Report.hpp"
#include "platform/amf/RemotingConnection.hpp"
#include "platform/amf/UnavailableConnection.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

namespace services::transportHTTPService::proxies {

using base::Report;
using platform::amf::NetConnection;
using platform::amf::NetStatusEvent;
using platform::base::Value;

struct AMFServerProxy::Channel {
    platform::amf::NetConnectionPtr connection;
    ConnectionFactory factory;
    struct Entry {
        std::shared_ptr<AMFServerProxy> proxy;
        std::string target;
        bool withSession;
        std::vector<Value> args;
    };
    std::deque<Entry> queue;
    std::shared_ptr<AMFServerProxy> sender;  // the proxy whose call is on the wire, or null
    uint64_t wireCall = 0;
    bool onWire() const { return sender != nullptr; }
    platform::events::Listener statusListener{[](platform::events::Event& e) { AMFServerProxy::onNetStatus(e); }};
};

AMFServerProxy::Channel& AMFServerProxy::channel() {
    static Channel c;
    return c;
}

void AMFServerProxy::setConnectionFactory(ConnectionFactory factory) { channel().factory = std::move(factory); }

AMFServerProxy::AMFServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber)
    : ServerProxy(std::move(baseUrl), std::move(serviceName), std::move(versionNumber)) {
    auto& c = channel();
    if (!c.connection) {
        if (c.factory) c.connection = c.factory();
        else c.connection = std::make_shared<platform::amf::RemotingConnection>();
        if (!c.connection) c.connection = std::make_shared<platform::amf::UnavailableConnection>();
        c.connection->addEventListener(NetStatusEvent::NET_STATUS, c.statusListener);
        invokeNetConnectionURI();
    }
}

AMFServerProxy::~AMFServerProxy() = default;

platform::amf::NetConnectionPtr AMFServerProxy::connection() { return channel().connection; }

void AMFServerProxy::invokeNetConnectionURI() {
    auto& c = channel();
    auto* service = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!c.connection || !service) return;
    const auto& domain = service->apiDomain();
    if (!domain || domain->empty()) return;
    std::string version = service->coreRef() ? service->coreRef()->versionNumber() : std::string();
    c.connection->connect(*domain + "/?v=" + version);
}

void AMFServerProxy::closeNetConnection() {
    auto& c = channel();
    if (!c.connection) return;
    c.connection->close();
    // The call on the wire can no longer be answered: it ends as a failure.
    if (c.onWire())
        c.sender->endCall(false, nullptr, NetStatusEvent::make("NetConnection.Connect.Closed", "Closed", c.wireCall));
}

size_t AMFServerProxy::queuedCalls() { return channel().queue.size(); }
bool AMFServerProxy::callOnWire() { return channel().onWire(); }

void AMFServerProxy::resetForTests() {
    auto& c = channel();
    if (c.connection) c.connection->removeEventListener(NetStatusEvent::NET_STATUS, c.statusListener);
    c.connection.reset();
    c.queue.clear();
    c.sender.reset();
    c.wireCall = 0;
    c.factory = nullptr;
}

bool AMFServerProxy::isFaultShaped(const Value& result) {
    if (!result.isObject()) return false;
    Value info = result.get("info");
    if (info.isObject() && !info.get("description").isNullish()) return true;
    for (const char* k : {"faultCode", "faultString", "faultDetail", "rootCause"})
        if (result.asObject()->has(k)) return true;
    return false;
}

void AMFServerProxy::call(const std::string& command, const std::vector<Value>& parameters,
                          interfaces::ReplyHandler callback, bool isCallWithSession) {
    auto self = sharedAs<AMFServerProxy>();
    if (!self) return;
    if (phase_ != Phase::Idle) {
        // One call per proxy: the service object never hands on a second one.
        Report::TRACE_INFO(this, "(call) refused, a call is already under way:", command);
        return;
    }
    callback_ = std::move(callback);
    target_ = command;
    Channel::Entry e{self, command, isCallWithSession, {}};
    e.args.reserve(parameters.size() + 1);
    if (isCallWithSession) e.args.push_back(serviceObject::TransportAMFServiceObject::CURRENT_SESSION);
    e.args.insert(e.args.end(), parameters.begin(), parameters.end());
    phase_ = Phase::Queued;
    channel().queue.push_back(std::move(e));
    sendNext();
}

void AMFServerProxy::sendNext() {
    auto& c = channel();
    if (c.onWire() || c.queue.empty()) return;
    Channel::Entry e = std::move(c.queue.front());
    c.queue.pop_front();
    // A call that waited goes out with the newest session.
    if (e.withSession && !e.args.empty()) e.args[0] = serviceObject::TransportAMFServiceObject::CURRENT_SESSION;
    c.sender = e.proxy;
    e.proxy->phase_ = Phase::OnWire;
    auto id = std::make_shared<uint64_t>(0);
    platform::amf::Responder responder{[id](const Value& body) { onWireResult(id, body); },
                                       [id](const Value& fault) { onWireFault(id, fault); }};
    c.wireCall = c.connection->call(e.target, std::move(responder), e.args);
    *id = c.wireCall;
}

void AMFServerProxy::finishWire() {
    auto& c = channel();
    c.sender.reset();
    c.wireCall = 0;
    sendNext();
}

void AMFServerProxy::endCall(bool status, const Value& response, const platform::events::EventPtr& event) {
    auto self = sharedAs<AMFServerProxy>();
    auto& c = channel();
    bool wasOnWire = phase_ == Phase::OnWire && c.sender == self;
    if (phase_ == Phase::Queued) {
        for (auto it = c.queue.begin(); it != c.queue.end(); ++it)
            if (it->proxy == self) {
                c.queue.erase(it);
                break;
            }
    }
    if (wasOnWire && c.connection) c.connection->forget(c.wireCall);
    phase_ = Phase::Idle;
    auto cb = callback_;
    if (cb) cb(status, response, "", event);
    if (wasOnWire) finishWire();
}

void AMFServerProxy::onWireResult(const std::shared_ptr<uint64_t>& id, const Value& body) {
    auto& c = channel();
    if (!c.onWire() || *id != c.wireCall) return;  // a late answer of a call that was dropped
    auto sender = c.sender;
    if (isFaultShaped(body)) {
        // A server fault dressed as a result: it ends now, as a failure.
        Report::TRACE_INFO(sender.get(), "(onResult) fault-shaped result for", sender->target_);
        sender->endCall(false, nullptr, nullptr);
        return;
    }
    if (body.isNullish()) {
        sender->endCall(true, nullptr, nullptr);
        return;
    }
    auto response = AMFResponse::fromValue(body);
    if (!response) {
        Report::TRACE_INFO(sender.get(), "(onResult) the reply is not an object for", sender->target_);
        sender->endCall(true, nullptr, nullptr);
        return;
    }
    sender->endCall(true, toValue(response), nullptr);
}

void AMFServerProxy::onWireFault(const std::shared_ptr<uint64_t>& id, const Value& fault) {
    auto& c = channel();
    if (!c.onWire() || *id != c.wireCall) return;
    auto sender = c.sender;
    Report::TRACE_INFO(sender.get(), "(onFault) fault for", sender->target_);
    sender->endCall(false, nullptr, std::make_shared<NetStatusEvent>("fault", fault, *id));
}

void AMFServerProxy::onNetStatus(platform::events::Event& event) {
    auto* status = dynamic_cast<NetStatusEvent*>(&event);
    if (!status) return;
    std::string code = status->code();
    if (code == NetConnection::CONNECT_NETWORK_CHANGE) return;
    auto& c = channel();
    if (!c.onWire()) return;
    if (status->callId != 0 && status->callId != c.wireCall) return;
    auto sender = c.sender;
    Report::TRACE_INFO(sender.get(), "(onNetStatus)", code, "for", sender->target_);
    if (code == NetConnection::CALL_FAILED && status->description().find("500") != std::string::npos) {
        sender->close();
        return;
    }
    sender->endCall(false, nullptr, status->clone());
}

void AMFServerProxy::close() {
    Report::ERROR(this, Report::SEV_1_ERROR(), CLOSE_MESSAGE);
    if (phase_ == Phase::Idle) return;
    endCall(false, nullptr, nullptr);
}

void AMFServerProxy::cleanup(int viewID) { ServerProxy::cleanup(viewID); }

}  // namespace services::transportHTTPService::proxies
