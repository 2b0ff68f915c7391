/*
 * Hands log records to the transport and keeps each call in a list until it ends, which is what
 * the guard against logging a logging failure reads. Without a transport or a call object the
 * record is dropped silently.
 */
#include "services/errorService/transport/TransportHandler.hpp"

#include <algorithm>

#include "services/errorService/ServiceUtilityAccessor.hpp"

namespace services::errorService::transport {

namespace tr = services::transportHTTPService;

TransportHandler& TransportHandler::instance() {
    static TransportHandler handler;
    return handler;
}

void TransportHandler::sendStackTraceErrorViaAmf(const platform::base::Value& record) {
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!transport) return;
    auto call = transport->amfServiceObject();
    // Serves only to find the call again and is not dereferenced.
    if (!call) return;
    // The call's ending is only watched for the guard: the reply is not read.
    const auto* key = call.get();
    auto done = tr::interfaces::AMFCallback([this, key](const tr::AMFResponsePtr&) { ended(key); });
    // Both marks are set before the request, since the transport may report or end the call from
    // inside it; a call listed afterwards would then never be taken out.
    ++sending_;
    inFlight_.push_back(call);
    call->makeAMFRequest(LOG_METHOD, done, done, {record});
    --sending_;
}

void TransportHandler::ended(const tr::interfaces::ITransportServiceObject* call) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const auto& c) { return c.get() == call; });
    if (it == inFlight_.end()) return;
    auto ending = *it;
    // Taken out first, with the local pointer keeping the object alive through its cleanup.
    inFlight_.erase(it);
    ending->cleanup();  // cleans up once its call has ended
}

void TransportHandler::reset() {
    for (auto& call : inFlight_) call->cleanup();
    inFlight_.clear();
    sending_ = 0;
}

}  // namespace services::errorService::transport
