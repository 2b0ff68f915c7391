/*
 * Sends AMF calls to the server one at a time and ends them through callbacks and events. The AMF
 * entry points wrap a call in an AMFRequest; calls that need a session first pass the checks in
 * sessionCall(). queue() then adds the request to the service's shared queue, and processQueue()
 * takes the next one when this object is free. processRequest() hands it to the proxy, and
 * onResponse() updates the static CURRENT_SESSION, chooses success or failure and moves on to the
 * next request. Refusals found at sending time also end in onResponse().
 */
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

#include "platform/amf/NetConnection.hpp"
#include "platform/loop/EventLoop.hpp"

#include "base/Report.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPError.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/constants/ParsingTypes.hpp"
#include "services/transportHTTPService/controller/ServiceLinks.hpp"
#include "services/transportHTTPService/controller/StatisticsController.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/transportHTTPService/request/Request.hpp"

namespace services::transportHTTPService::serviceObject {

using base::Report;
using controller::ServiceLinks;
using controller::StatisticsController;
using events::TransportHTTPEvent;
using platform::base::Value;
using request::AMFRequest;
using utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPError;

namespace {

// A server error record: a PError whose severity and message are texts.
struct ServerError {
    // Tells a reply without an error record from one whose record has no texts.
    bool present = false;
    // Stays unset when the record has no severity, so it cannot compare equal to SEV_1 by
    // accident.
    std::optional<std::string> severity;
    std::string message;
};

// Gives present == false when the value is not an IPError. A record without a message gives an
// empty message, which onResponse() does not report when the error is not fatal.
ServerError readServerError(const Value& error) {
    ServerError e;
    auto record = error.asRefOf<IPError>();
    if (!record) return e;
    e.present = true;
    e.severity = record->getSeverity();
    e.message = record->getMessage().value_or("");
    return e;
}

}  // namespace

TransportAMFServiceObject::TransportAMFServiceObject(core::interfaces::ICore* coreReference, std::string serviceName)
    : TransportServiceObject(coreReference, std::move(serviceName), QUALIFIED_NAME) {
    serviceObjectName_ = "TransportAMFServiceObject";
    // onResponse() reads the reply directly as an AMFResponse, so no text parser is selected.
    parsingType_ = constants::ParsingTypes::DISABLE_PARSER;
}

TransportAMFServiceObject::~TransportAMFServiceObject() = default;

// Overrides the inherited entry point only to report the misuse: nothing is queued and no callback
// or event follows.
void TransportAMFServiceObject::makeRequest(const std::string&, const std::string&, bool, const std::string&) {
    Report::ERROR(this, Report::SEV_4_ERROR(),
                  "Attempt to invoke makeRequest() on TransportAMFServiceObject, use makeAMFRequest() instead");
}

// The true passed to the request marks it as a call with a session. sessionCall() checks for one
// now, and processRequest() checks again when the request is sent.
void TransportAMFServiceObject::makeAMFRequest(const std::string& phpServiceAndFunction,
                                               interfaces::AMFCallback successCallback,
                                               interfaces::AMFCallback errorCallback, std::vector<Value> args) {
    sessionCall(std::make_shared<AMFRequest>(TransportHTTPEvent::REQUEST_TYPE_AMF, phpServiceAndFunction,
                                             std::move(successCallback), std::move(errorCallback), true,
                                             std::move(args)));
}

// Takes the same path as makeAMFRequest(); only the type of the failure callback differs.
void TransportAMFServiceObject::makeAMFCall(const std::string& phpServiceAndFunction,
                                            interfaces::AMFCallback successCallback,
                                            interfaces::AMFFailureCallback failureCallback, std::vector<Value> args) {
    sessionCall(std::make_shared<AMFRequest>(TransportHTTPEvent::REQUEST_TYPE_AMF, phpServiceAndFunction,
                                             std::move(successCallback), std::move(failureCallback), true,
                                             std::move(args)));
}

// A call with the session: refused at once, and never sent, without network
// or without a session.
void TransportAMFServiceObject::sessionCall(std::shared_ptr<AMFRequest> request) {
    // Tested first, so that an object already cleaned up neither reports a network or session
    // problem nor reaches the service.
    if (cleanedUp_) {
        failAfterCleanup(std::move(request));
        return;
    }
    if (!ServiceLinks::instance().networkAvailable()) {
        Report::ERROR(this, Report::SEV_4_ERROR(), NO_NETWORK_MESSAGE);
        StatisticsController::trackPomarlyPageClick("no-network-connection-available");
        // fail() is called directly here, not posted to the loop, so a caller must be ready for
        // the failure before its own call has returned.
        request->fail(nullptr, interfaces::CallFailure::NotSent);
        return;
    }
    if (!hasCurrentSession()) {
        // The user is told through the service that a login is needed; the request itself still
        // ends as NotSent.
        if (auto* service = transportService()) service->handleSev1Error(std::string(NO_SESSION_MESSAGE));
        request->fail(nullptr, interfaces::CallFailure::NotSent);
        return;
    }
    queue(std::move(request));
}

// Skips the network and session checks of sessionCall(), so such a call can go out before there is
// a session, or after one was lost.
void TransportAMFServiceObject::makeAMFRequestWithNoSession(const std::string& phpServiceAndFunction,
                                                            interfaces::AMFCallback successCallback,
                                                            interfaces::AMFCallback errorCallback,
                                                            std::vector<Value> args) {
    auto request = std::make_shared<AMFRequest>(TransportHTTPEvent::REQUEST_TYPE_AMF, phpServiceAndFunction,
                                                std::move(successCallback), std::move(errorCallback), false,
                                                std::move(args));
    if (cleanedUp_) failAfterCleanup(std::move(request));
    else queue(std::move(request));
}

void TransportAMFServiceObject::makeCredentialRequest(const std::string& phpServiceAndFunction,
                                                      interfaces::AMFCallback callback, std::vector<Value> args) {
    // The same callback is registered for success and for error, so it is copied rather than
    // moved, and it has to tell the two outcomes apart itself.
    auto r = std::make_shared<AMFRequest>(TransportHTTPEvent::REQUEST_TYPE_AMF, phpServiceAndFunction, callback,
                                          callback, false, std::move(args));
    // Has to be set before queueing: queue() may send the request at once, and processRequest()
    // reads the mark right after the call to the proxy.
    r->setCarriesCredentials(true);
    if (cleanedUp_) failAfterCleanup(std::move(r));
    else queue(std::move(r));
}

// A call on an object that was cleaned up is never sent; it still ends, with
// its error callback, later on the loop like any other call.
void TransportAMFServiceObject::failAfterCleanup(std::shared_ptr<AMFRequest> request) {
    Report::TRACE_INFO(this, "(makeAMFRequest) refused: the service object was cleaned up");
    platform::loop::EventLoop::instance().post(
        [request = std::move(request)] { request->fail(nullptr, interfaces::CallFailure::NotSent); });
}

void TransportAMFServiceObject::queue(std::shared_ptr<interfaces::IRequest> request) {
    auto* service = transportService();
    if (!service) {
        Report::TRACE_INFO(this, "(makeAMFRequest) no transport service for", request->requestTarget());
        // Only an AMFRequest has fail(); a request of another kind is dropped with the trace
        // alone.
        if (auto amf = std::dynamic_pointer_cast<AMFRequest>(request)) amf->fail(nullptr, interfaces::CallFailure::NotSent);
        return;
    }
    // The queue is shared, so the request sent by the processQueue() below may be an older one,
    // and this one may be taken later by another object.
    service->amfRequestManager().addRequest(std::move(request));
    processQueue();
}

// Does nothing while a request is under way; onResponse() calls it again when that request ends.
void TransportAMFServiceObject::processQueue() {
    if (busy_ || cleanedUp_) return;
    auto* service = transportService();
    if (!service || !service->amfRequestManager().isMoreRequests()) return;
    auto next = service->amfRequestManager().getNextRequest();
    // Both members are set before processRequest(), because a refusal there runs onResponse()
    // before returning, and onResponse() finds its request through currentRequest_.
    busy_ = true;
    currentRequest_ = next;
    processRequest(next);
}

void TransportAMFServiceObject::processRequest(const interfaces::IRequestPtr& r) {
    // Not sent: ends as a call without reply that never reached the server.
    auto notSent = [this](const char* why) {
        onResponse(false, nullptr, "", platform::amf::NetStatusEvent::notSentFailure(why, 0));
    };
    auto amf = std::dynamic_pointer_cast<AMFRequest>(r);
    if (!amf) {
        notSent("not an AMF request");
        return;
    }
    // The session was there when the call was queued but may have gone while it waited: if two
    // session calls are queued and the first comes back without a session, the second stops here.
    if (amf->isCallWithSession() && !hasCurrentSession()) {
        notSent("no session");
        return;
    }
    TransportServiceObject::processRequest(r);
    Report::TRACE_INFO(this, "(processRequest)", amf->requestTarget());
    auto handler = interfaces::ReplyHandler::bindWeak(sharedAs<TransportAMFServiceObject>(),
                                                      &TransportAMFServiceObject::onResponse);
    if (!proxy_) {
        notSent("no proxy");
        return;
    }
    proxy_->call(amf->requestTarget(), amf->phpArgs(), handler, amf->isCallWithSession());
    // Only after the proxy has been given the arguments; forgetting them earlier would send the
    // call without its credentials.
    if (amf->carriesCredentials()) amf->forgetArguments();
}

// Listeners hear SEND_ERROR before the request's own failure callback runs. The request is fetched
// first, so a listener that changes currentRequest_ cannot keep the callback from running.
void TransportAMFServiceObject::fail(const AMFResponsePtr& reply, interfaces::CallFailure how) {
    auto request = std::dynamic_pointer_cast<AMFRequest>(currentRequest_);
    auto event = std::make_shared<TransportHTTPEvent>(coreRef(), contentName(), this, TransportHTTPEvent::SEND_ERROR,
                                                      uniqueIdentifier(), toValue(reply));
    event->setRequest(currentRequest_);
    dispatchEvent(event);
    if (request) request->fail(reply, how);
}

// Ends the current request, whether answered, failed or refused before sending. The status flag is
// ignored: what counts is whether the response is an AMFResponse and how severe its error is.
void TransportAMFServiceObject::onResponse(bool, const Value& response, const std::string&,
                                           const platform::events::EventPtr& ending) {
    auto self = sharedAs<TransportAMFServiceObject>();  // callbacks may drop the caller's last reference
    auto request = std::dynamic_pointer_cast<AMFRequest>(currentRequest_);
    auto* service = transportService();
    auto reply = response.asRefOf<AMFResponse>();

    // The session rule.
    if (reply && !reply->session.isNullish()) {
        CURRENT_SESSION = reply->session;
    } else if (!reply || (request && request->isCallWithSession())) {
        // A call without a session (the client registry's) is not expected
        // to bring one back: only a lost session is worth the warning.
        traceOut(NO_SESSION_TRACE);
        if (request && request->isCallWithSession()) CURRENT_SESSION = nullptr;
    }

    ServerError error = reply ? readServerError(reply->error) : ServerError{};
    // Only a missing reply or a SEV_1 error is fatal. A reply with a lesser error is reported
    // below and still reaches the success callback, which must look at the error itself if it
    // matters.
    bool fatal = !reply || (error.present && error.severity == Report::SEV_1_ERROR());
    if (fatal) {
        // Without network the error is neither tracked nor shown, but fail() below still ends the
        // call.
        if (ServiceLinks::instance().networkAvailable()) {
            if (error.present)
                StatisticsController::trackPomarlyPageClick(error.severity.value_or("") + "/" + error.message);
            if (service) service->handleSev1Error(error.message);
        }
        // Only a call that ended without any answer can be known not to
        // have arrived; a reply, even one that ends the session, came from
        // a server that had the call.
        auto* status = dynamic_cast<const platform::amf::NetStatusEvent*>(ending.get());
        // For example, no reply and an ending marked notSent gives NotSent, so the caller knows
        // the server never had the call; no reply and any other ending, or a reply with a SEV_1
        // error, gives Unknown.
        bool notSent = !reply && status && status->notSent;
        fail(reply, notSent ? interfaces::CallFailure::NotSent : interfaces::CallFailure::Unknown);
    } else {
        if (error.present && !error.message.empty()) {
            Report::ERROR(service ? static_cast<const platform::base::Object*>(service) : this,
                          error.severity.value_or(""), error.message);
            StatisticsController::trackPomarlyPageClick(error.severity.value_or("") + "/" + error.message);
        }
        dispatchResponseReceived(toValue(reply));
        if (request && request->successCallback()) request->successCallback()(reply);
    }
    if (request) request->cleanup();
    // The reset comes before the pending cleanup, because cleanup() called while busy_ is set
    // would only postpone itself again.
    resetStatus();
    if (pendingCleanup_) {
        pendingCleanup_ = false;
        cleanup();
        return;
    }
    processQueue();
}

// A second call does nothing. While the cleanup is pending the object finishes its current request
// but takes no other; requests still waiting stay in the service's queue.
void TransportAMFServiceObject::cleanup() {
    if (cleanedUp_) return;
    if (busy_) {
        pendingCleanup_ = true;
        return;
    }
    TransportServiceObject::cleanup();
}

}  // namespace services::transportHTTPService::serviceObject
