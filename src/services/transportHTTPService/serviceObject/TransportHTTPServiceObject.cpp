/*
 * Sends RPC and form POST requests over HTTP and turns the text of the reply into an event for
 * listeners. makeRequest() and makePostRequest() queue a request with the service's request
 * manager; processQueue() takes one when this object is idle and one of the limited loads is free,
 * and processRequest() builds the variables and calls the proxy. onResponse() cleans, decodes,
 * decrypts and parses the answer, dispatches the result and calls endRequest(), which frees the
 * load and continues the queue. backDoorRequest() bypasses queue and loads, but never overlaps a
 * queued request on the same object.
 */
#include "services/transportHTTPService/serviceObject/TransportHTTPServiceObject.hpp"

#include "base/Report.hpp"
#include "platform/json/Json.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/net/Http.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/transportHTTPService/proxies/HttpServerProxy.hpp"
#include "services/transportHTTPService/request/Request.hpp"
#include "utilities/parserUtility/IParserUtility.hpp"

namespace services::transportHTTPService::serviceObject {

using base::Report;
using events::TransportHTTPEvent;
using platform::base::Value;

namespace {

// Gives nothing for a value that is not an object and for a missing or null member. Other types
// become text, so a member holding the number 5 gives "5".
std::optional<std::string> textMember(const Value& v, std::string_view name) {
    if (!v.isObject()) return std::nullopt;
    Value m = v.get(name);
    if (m.isNullish()) return std::nullopt;
    return m.toString();
}

// Strips bytes below 32 from the end only, so "abc\n\0" gives "abc" while a line break inside the
// text stays. The unsigned cast keeps bytes of 128 and above, which would be negative where char
// is signed.
std::string withoutTrailingControlCharacters(std::string s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) < 32) s.pop_back();
    return s;
}

// True when each non-empty piece between ampersands has an equals sign. "a=1&b" fails: the second
// piece starts at 4 and ends at 5, and no '=' is found there. "a=1&&b=2" passes because empty
// pieces are skipped, and so does an empty text.
bool isUrlEncodedPairs(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        if (end > start && text.find('=', start) >= end) return false;
        // For the last piece this gives size + 1, which ends the loop.
        start = end + 1;
    }
    return true;
}

}  // namespace

TransportHTTPServiceObject::TransportHTTPServiceObject(core::interfaces::ICore* coreReference, std::string serviceName)
    : TransportServiceObject(coreReference, std::move(serviceName), QUALIFIED_NAME) {
    serviceObjectName_ = "TransportHTTPServiceObject";
}

TransportHTTPServiceObject::~TransportHTTPServiceObject() = default;

// Builds an object that is ready to send. It has to be owned by a shared_ptr, because
// processQueue() and the reply handlers take shared or weak references to it.
std::shared_ptr<TransportHTTPServiceObject> TransportHTTPServiceObject::make(TransportHTTPService& service) {
    std::string version = service.coreRef() ? service.coreRef()->versionNumber() : std::string();
    auto proxy = std::make_shared<proxies::HttpServerProxy>(service.apiDomain(), service.serviceName(), version);
    auto object = std::make_shared<TransportHTTPServiceObject>(service.coreRef(), service.serviceName());
    object->setProxy(proxy);
    object->setParentService(&service);
    object->setBaseUrl(service.apiDomain());
    object->setKeyTokenPair(service.key(), service.token());
    return object;
}

// Removes bytes below 32 everywhere, line breaks and tabs included: "a\r\nb" gives "ab". Bytes of
// 128 and above stay, so UTF-8 text survives.
std::string TransportHTTPServiceObject::removeControlCharacters(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 32) out += c;
    return out;
}

// Gives the "data" member of a JSON reply or an object made from URL-encoded pairs:
// {"data":{"a":"x"}} gives {"a":"x"}, and "a=x&b=2" gives both members as texts. Anything else
// gives an empty Value. The marker is matched exactly, so JSON with a space before the colon is
// not taken as JSON here.
Value TransportHTTPServiceObject::decodeReply(const std::string& cleanedText) {
    if (cleanedText.find("{\"data\":") != std::string::npos) {
        auto parsed = platform::json::tryParse(cleanedText);
        if (!parsed || !parsed->isObject()) return Value();
        return parsed->get("data");
    }
    if (!isUrlEncodedPairs(cleanedText)) return Value();
    Value pairs = Value::object();
    for (const auto& [name, value] : platform::net::decodeForm(cleanedText)) pairs.set(name, Value(value));
    return pairs;
}

// Null when there is no transport service, so callers have to check it.
request::RequestManager* TransportHTTPServiceObject::requestManager() const {
    auto* service = transportService();
    return service ? &service->requestManager() : nullptr;
}

// Without a token nothing changes. A token without a key allows makeRequest() but creates no
// cipher, so queries then go out in the plain form with the token in front.
void TransportHTTPServiceObject::setKeyTokenPair(const std::optional<std::string>& key,
                                                 const std::optional<std::string>& token) {
    if (!token) return;
    if (key) {
        if (cipher_) cipher_->setKeyTokenPair(*key, *token);
        else if (putAsideCipher_) putAsideCipher_->setKeyTokenPair(*key, *token);
        else cipher_ = std::make_shared<encrypt::EncryptionHandler>(*key, *token);
    }
    keyTokenSet_ = true;
}

void TransportHTTPServiceObject::turnCipherOff() {
    // A second call in a row returns here; otherwise the empty cipher_ would overwrite the one put
    // aside.
    if (!cipher_) return;
    putAsideCipher_ = std::move(cipher_);
    cipher_.reset();
}

// Brings back the cipher that turnCipherOff() put aside, with any key and token it was given
// meanwhile. Does nothing if none was put aside.
void TransportHTTPServiceObject::turnCipherOn() {
    if (!putAsideCipher_) return;
    cipher_ = std::move(putAsideCipher_);
    putAsideCipher_.reset();
}

// Queues a call to RPC_SCRIPT with the server-side function in its query. The refusals here happen
// before a request exists, so they send no SEND_ERROR event; a caller sees only the report or
// trace.
void TransportHTTPServiceObject::makeRequest(const std::string& /*aRequestName*/,
                                             const std::string& aServerSideFunction, bool /*useCache*/,
                                             const std::string& requestSignature) {
    if (!keyTokenSet_) {
        traceOut(NO_KEY_TOKEN_TRACE);
        if (auto* service = transportService()) service->handleSev1Error();
        return;
    }
    // An early check of the function text alone. processRequest() checks the whole query again,
    // since the cipher may be turned on while the request waits.
    if (cipher_ && !encrypt::EncryptionHandler::encipherable(aServerSideFunction)) {
        Report::ERROR(this, Report::SEV_4_ERROR(), UNENCIPHERABLE_MESSAGE);
        return;
    }
    auto* manager = requestManager();
    if (!manager) {
        traceOut("(makeRequest) no transport service to queue " + std::string(RPC_SCRIPT));
        return;
    }
    // With the counter at 7 and "getUser" the query is "7,getUser", and the next request gets 8.
    // The counter belongs to the manager, so the numbers run on across the objects that share it.
    std::string query = std::to_string(manager->requestSequenceCounter) + "," + aServerSideFunction;
    ++manager->requestSequenceCounter;
    queue(std::make_shared<request::HTTPRequest>(TransportHTTPEvent::REQUEST_TYPE_RPC, RPC_SCRIPT, requestSignature,
                                                 std::move(query)));
}

// Needs no key or token. The form-encoded text is kept as the request's query, while the variables
// themselves travel as post variables that processRequest() copies into the call.
void TransportHTTPServiceObject::makePostRequest(const std::string& phpFunction, const Value& postVariables,
                                                 const std::string& eventType) {
    auto* manager = requestManager();
    if (!manager) {
        traceOut("(makePostRequest) no transport service to queue " + phpFunction);
        return;
    }
    std::string query = platform::net::encodeForm(proxies::HttpServerProxy::formVariables(postVariables));
    ++manager->requestSequenceCounter;
    queue(std::make_shared<request::HTTPRequest>(TransportHTTPEvent::REQUEST_TYPE_POST, phpFunction, eventType,
                                                 std::move(query), false, postVariables, false, false));
}

void TransportHTTPServiceObject::queue(interfaces::IRequestPtr request) {
    if (auto* manager = requestManager()) manager->addRequest(std::move(request));
    processQueue();
}

// Sends waiting requests while this object is idle and a load is free. The conditions are tested
// anew on each turn, since a request may end, or the object be cleaned up, inside
// processRequest().
void TransportHTTPServiceObject::processQueue() {
    auto* manager = requestManager();
    // A loop, not recursion: a request that ends while it is being sent
    // lets the next one go out from here.
    if (inProcessQueue_) return;
    inProcessQueue_ = true;
    while (!cleanedUp_ && !busy_ && !backDoorInFlight_ && manager && manager->isMoreRequests()) {
        if (manager->loadsInFlight() >= MAX_LOADS_IN_FLIGHT) {
            // Every load is taken: this object goes on when one ends.
            if (!waitsForLoad_) {
                waitsForLoad_ = true;
                // Held weakly, so that waiting for a load does not keep an abandoned object alive.
                std::weak_ptr<TransportHTTPServiceObject> weak = sharedAs<TransportHTTPServiceObject>();
                manager->waitForLoad([weak] {
                    if (auto self = weak.lock()) {
                        // Cleared before trying again; otherwise the object could not register a
                        // second time if the load has already gone to another.
                        self->waitsForLoad_ = false;
                        self->processQueue();
                    }
                });
            }
            break;
        }
        // The object is marked busy and its load is counted before the request is sent, because
        // processRequest() may fail at once and call endRequest(), which has to find a load to
        // give back.
        busy_ = true;
        holdsLoad_ = true;
        manager->takeLoad(shared_from_this());
        currentRequest_ = manager->getNextRequest();
        processRequest(currentRequest_);
    }
    inProcessQueue_ = false;
}

void TransportHTTPServiceObject::releaseLoad() {
    if (!holdsLoad_) return;
    // Cleared before the manager is told, so that a repeated or nested call, such as cleanup()
    // during a request, cannot give the same load back twice.
    holdsLoad_ = false;
    if (auto* manager = requestManager())
        manager->loadEnded(static_cast<const platform::base::Object*>(this), MAX_LOADS_IN_FLIGHT);
}

// Builds the variables and hands them to the proxy. A request that cannot be sent gets SEND_ERROR
// and endRequest() at once; the processQueue() inside endRequest() then returns immediately, and
// the outer loop takes the next request.
void TransportHTTPServiceObject::processRequest(const interfaces::IRequestPtr& request) {
    auto http = std::dynamic_pointer_cast<interfaces::IHTTPRequest>(request);
    Value variables = Value::object();
    if (http && http->doEncryptRequest()) {
        const std::string& query = request->requestQuery();
        if (cipher_) {
            if (!encrypt::EncryptionHandler::encipherable(query)) {
                Report::ERROR(this, Report::SEV_4_ERROR(), UNENCIPHERABLE_MESSAGE);
                dispatchSendError(nullptr, "");
                endRequest();
                return;
            }
            variables.set(QUERY_STRING, cipher_->encrypt(query));
        } else {
            auto* service = transportService();
            std::string token = service && service->token() ? *service->token() : std::string();
            // Without a cipher the token is simply put in front: token "T" and query "7,getUser"
            // give "T7,getUser".
            variables.set(QUERY_STRING, token + query);
        }
    }
    // Copied last, so a post variable with the same name as QUERY_STRING replaces the query set
    // above.
    if (http && http->postVariables().isObject())
        for (const auto& [name, value] : *http->postVariables().asObject()) variables.set(name, value);

    TransportServiceObject::processRequest(request);
    if (!proxy_) {
        traceOut("(processRequest) no proxy for " + request->requestTarget());
        dispatchSendError(nullptr, "");
        endRequest();
        return;
    }
    proxy_->call(request->requestTarget(), {variables},
                 interfaces::ReplyHandler::bindWeak(sharedAs<TransportHTTPServiceObject>(),
                                                    &TransportHTTPServiceObject::onResponse));
}

// Gives an empty Value when no parser is available, which onResponse() treats as a failed request.
Value TransportHTTPServiceObject::parseReply(const std::string& text) const {
    auto parser = coreRef() ? coreRef()->getInstanceByInterface<utilities::parserUtility::IParserUtility>() : nullptr;
    if (!parser) return Value();
    try {
        return parser->parse(parsingType_, text);
    } catch (...) {
        return Value();  // a parser that throws on bad input gives nothing
    }
}

// Ends the current request with one event, either the parsed reply or SEND_ERROR. The object keeps
// itself alive meanwhile, as a listener may drop the last reference to it.
void TransportHTTPServiceObject::onResponse(bool status, const Value& /*response*/, const std::string& responseData,
                                            const platform::events::EventPtr& /*event*/) {
    auto keepAlive = weak_from_this().lock();
    if (timeoutController_) timeoutController_->stopAndResetTimeout();
    auto request = std::dynamic_pointer_cast<interfaces::IHTTPRequest>(currentRequest_);
    if (!request) return;  // no request in flight: a late or foreign answer
    if (!status) {
        // The load failed (IO or security error): the caller still learns.
        dispatchSendError(nullptr, "");
        endRequest();
        return;
    }

    const std::string cleaned = removeControlCharacters(responseData);
    Value replyValue = decodeReply(cleaned);
    const auto a = textMember(replyValue, "a");
    std::optional<std::string> text;
    // Picks the text to parse. A reply that needs no decrypting gives its "a" member or else the
    // whole text; with a cipher only "a" counts, decrypted; without one, "a" is used as it is, or
    // else "url". If nothing is found the text stays unset and the request fails.
    if (!request->doDecryptResponse()) {
        text = a ? *a : cleaned;
    } else if (cipher_) {
        if (a) text = withoutTrailingControlCharacters(cipher_->decrypt(*a));
    } else {
        text = a ? a : textMember(replyValue, "url");
    }
    if (replyValue.isObject()) replyValue.set("a", text ? Value(*text) : Value(nullptr));
    const std::string replyText = text.value_or("");

    Value parsed = text ? parseReply(*text) : Value();
    auto* service = transportService();
    bool failed = parsed.isNullish();
    if (failed) {
        if (service) service->handleSev1Error();
    } else if (parsed.isObject() && parsed.asObject()->has("error")) {
        failed = true;
        Value error = parsed.get("error");
        Value errorStatus = error.get("status");
        if (errorStatus.truthy()) {
            Value message = error.get("message");
            handlePHPErrorResponse(errorStatus.toInt32(), message.isNullish() ? std::string() : message.toString());
        } else {
            traceOut("Error detected without status");
        }
    }
    if (failed) {
        // Listeners get null instead of undefined when nothing was parsed.
        dispatchSendError(parsed.isUndefined() ? Value(nullptr) : parsed, replyText);
    } else {
        // Lets a listener match the reply to its call, for example by "7,getUser". The current
        // request is tested again because the error handling and parsing above may have run other
        // code.
        if (parsed.isObject()) parsed.set("request", Value(currentRequest_ ? currentRequest_->requestQuery() : ""));
        dispatchResponseReceived(parsed, replyText);
    }
    // Comes after the event, because endRequest() may start the next request and put it in
    // currentRequest_.
    endRequest();
}

// Ends the request as a failed load would: SEND_ERROR without a parsed reply, then on to the next.
// Nothing is sent if the base class leaves no current request.
void TransportHTTPServiceObject::onRequestTimedOut() {
    auto keepAlive = weak_from_this().lock();
    TransportServiceObject::onRequestTimedOut();  // counts it and cancels the load
    if (!currentRequest_) return;
    dispatchSendError(nullptr, "");
    endRequest();
}

// Silent without a current request or after cleanup, so callers need not check either first.
void TransportHTTPServiceObject::dispatchSendError(const Value& parsed, const std::string& text) {
    if (!currentRequest_ || cleanedUp_) return;
    auto event = std::make_shared<TransportHTTPEvent>(coreRef(), contentName(), this, TransportHTTPEvent::SEND_ERROR,
                                                      uniqueIdentifier(), parsed, false, false, text);
    event->setRequest(currentRequest_);
    dispatchEvent(event);
}

void TransportHTTPServiceObject::endRequest() {
    if (cleanedUp_) return releaseLoad();
    resetStatus();
    releaseLoad();   // an object that waited for a load takes it first
    processQueue();  // then this one takes a load, if one is free
}

// Sends the parameters as given, without queue, load or encryption, and answers through the
// callback instead of an event. Only one can run at a time, and processQueue() holds back queued
// requests until it ends.
void TransportHTTPServiceObject::backDoorRequest(const std::string& address, const Value& parameters,
                                                 interfaces::ReplyHandler callback) {
    if (busy_ || backDoorInFlight_ || !proxy_ || cleanedUp_) {
        traceOut("(backDoorRequest) refused while a request is in flight");
        if (callback)
            platform::loop::EventLoop::instance().post(
                [callback] { callback(false, Value(nullptr), std::string(), nullptr); });
        return;
    }
    backDoorCallback_ = std::move(callback);
    backDoorInFlight_ = true;
    proxy_->call(address, {parameters},
                 interfaces::ReplyHandler::bindWeak(sharedAs<TransportHTTPServiceObject>(),
                                                    &TransportHTTPServiceObject::onBackDoorResponse));
}

void TransportHTTPServiceObject::onBackDoorResponse(bool status, const Value& response,
                                                    const std::string& responseData,
                                                    const platform::events::EventPtr& event) {
    auto keepAlive = weak_from_this().lock();
    // The callback is taken out and the flag cleared before it is called, so it may start another
    // back door request without that one being refused or its callback erased. The processQueue()
    // below then waits for the new one.
    auto callback = std::move(backDoorCallback_);
    backDoorCallback_ = nullptr;
    backDoorInFlight_ = false;
    if (callback) callback(status, response, responseData, event);
    processQueue();  // what was queued meanwhile goes out now
}

// Takes effect at once, even during a request. The load goes back first, while the manager can
// still be reached through the service, so waiting objects can go on. A back door answer that
// arrives later finds no callback to run.
void TransportHTTPServiceObject::cleanup() {
    releaseLoad();
    cipher_.reset();
    putAsideCipher_.reset();
    backDoorCallback_ = nullptr;
    TransportServiceObject::cleanup();
}

}  // namespace services::transportHTTPService::serviceObject
