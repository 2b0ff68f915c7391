/*
 * Keeps one AMF call at a time on a shared connection and queues the rest. A call comes in through
 * enqueue(), sendNext() puts it on the wire, and its result, fault or connection status goes to
 * the sending proxy's endCall(). That takes the call off with withdraw(), runs the callback and
 * then frees the wire with finishWire(), which sends the next entry. sender_ marks the wire as
 * taken, and wireCall_ tells the current call's endings from late ones. makeConnection() must have
 * run before anything is queued, because sendNext() uses the connection unchecked.
 */
#include "services/transportHTTPService/proxies/AMFChannel.hpp"

#include "base/Report.hpp"
#include "platform/amf/RemotingConnection.hpp"
#include "platform/amf/UnavailableConnection.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

namespace services::transportHTTPService::proxies {

using base::Report;
using platform::amf::NetConnection;
using platform::amf::NetStatusEvent;
using platform::base::Value;

AMFChannel::AMFChannel(ConnectionFactory factory, Address address)
    : factory_(std::move(factory)), address_(std::move(address)) {}

AMFChannel::~AMFChannel() {
    // The listener captures this channel, and connection() hands the connection out to others who
    // may outlive it, so it must be detached here.
    if (connection_) connection_->removeEventListener(NetStatusEvent::NET_STATUS, statusListener_);
}

bool AMFChannel::makeConnection() {
    if (connection_) return false;
    if (factory_) connection_ = factory_();
    else connection_ = std::make_shared<platform::amf::RemotingConnection>();
    if (!connection_) connection_ = std::make_shared<platform::amf::UnavailableConnection>();
    // Attached before the caller goes on to connect(), so a status raised while connecting is
    // heard.
    connection_->addEventListener(NetStatusEvent::NET_STATUS, statusListener_);
    return true;
}

void AMFChannel::connect() {
    if (!connection_ || !address_) return;
    if (auto uri = address_()) connection_->connect(*uri);
}

void AMFChannel::close() {
    if (!connection_) return;
    connection_->close();
    // Calls still queued are kept: ending this one frees the wire, and the next goes out over the
    // same connection.
    if (callOnWire())
        sender_->endCall(false, nullptr, NetStatusEvent::make("NetConnection.Connect.Closed", "Closed", wireCall_));
}

void AMFChannel::enqueue(Entry entry) {
    queue_.push_back(std::move(entry));
    sendNext();
}

bool AMFChannel::withdraw(const AMFServerProxy& proxy) {
    // sender_ stays set, so the wire still counts as taken while the callback runs. With A on the
    // wire and B queued, a call C made in A's callback lines up behind B.
    if (sender_.get() == &proxy) {
        if (connection_) connection_->forget(wireCall_);
        return true;
    }
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (it->proxy.get() == &proxy) {
            queue_.erase(it);
            break;
        }
    return false;
}

void AMFChannel::sendNext() {
    if (callOnWire() || queue_.empty()) return;
    Entry e = std::move(queue_.front());
    queue_.pop_front();
    // A call that waited goes out with the newest session.
    if (e.withSession && !e.args.empty()) e.args[0] = serviceObject::TransportAMFServiceObject::CURRENT_SESSION;
    // The shared pointer keeps the proxy alive until its call ends, even if nobody else holds it.
    sender_ = e.proxy;
    e.proxy->phase_ = AMFServerProxy::Phase::OnWire;
    // The endings carry the call's id, known once the call is out; a late
    // one (a call dropped meanwhile) or one after the channel is gone is
    // let go.
    auto id = std::make_shared<uint64_t>(0);
    // Needs the channel to be held by a shared_ptr; the responder then does not prolong its life.
    std::weak_ptr<AMFChannel> weak = weak_from_this();
    platform::amf::Responder responder{[weak, id](const Value& body) {
                                           if (auto c = weak.lock()) c->onWireResult(*id, body);
                                       },
                                       [weak, id](const Value& fault) {
                                           if (auto c = weak.lock()) c->onWireFault(*id, fault);
                                       }};
    wireCall_ = connection_->call(e.target, std::move(responder), e.args);
    *id = wireCall_;
}

void AMFChannel::finishWire() {
    // Cleared first, or sendNext() would find the wire taken and stop.
    sender_.reset();
    wireCall_ = 0;
    sendNext();
}

void AMFChannel::onWireResult(uint64_t id, const Value& body) {
    if (!callOnWire() || id != wireCall_) return;  // a late answer of a call that was dropped
    // A copy, since finishWire() resets sender_ inside endCall() while the proxy is still in use.
    auto sender = sender_;
    if (AMFServerProxy::isFaultShaped(body)) {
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
        // A non-object reply counts as success without a response, just like a null one.
        sender->endCall(true, nullptr, nullptr);
        return;
    }
    sender->endCall(true, toValue(response), nullptr);
}

void AMFChannel::onWireFault(uint64_t id, const Value& fault) {
    if (!callOnWire() || id != wireCall_) return;
    auto sender = sender_;
    Report::TRACE_INFO(sender.get(), "(onFault) fault for", sender->target_);
    sender->endCall(false, nullptr, std::make_shared<NetStatusEvent>("fault", fault, id));
}

void AMFChannel::onNetStatus(platform::events::Event& event) {
    auto* status = dynamic_cast<NetStatusEvent*>(&event);
    if (!status) return;
    std::string code = status->code();
    if (code == NetConnection::CONNECT_NETWORK_CHANGE) return;
    if (!callOnWire()) return;
    // A callId of 0 belongs to no particular call and so ends whichever is on the wire. With call
    // 8 out, a status for call 7 is ignored.
    if (status->callId != 0 && status->callId != wireCall_) return;
    auto sender = sender_;
    Report::TRACE_INFO(sender.get(), "(onNetStatus)", code, "for", sender->target_);
    // This failure goes through close(), which reports it and passes no event to the callback;
    // other statuses reach the callback as a copy of the event.
    if (code == NetConnection::CALL_FAILED && status->description().find("500") != std::string::npos) {
        sender->close();
        return;
    }
    sender->endCall(false, nullptr, status->clone());
}

}  // namespace services::transportHTTPService::proxies
