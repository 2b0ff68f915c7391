#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/transportHTTPService/encrypt/EncryptionHandler.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPServiceObject.hpp"
#include "services/transportHTTPService/request/Request.hpp"
#include "services/transportHTTPService/serviceObject/TransportServiceObject.hpp"

namespace services::transportHTTPService::serviceObject {

// The HTTP RPC channel. An RPC request posts the one form variable
// "QUERY_STRING" (the token, then "<sequence number>,<call text>"
// enciphered, or in clear without a cipher) to "<API domain>/index.php";
// the reply, URL-encoded or wrapped in JSON as {"data": ...}, carries the
// reply text in its member "a", which is deciphered and parsed (XML unless
// the parsing type says otherwise). Every request ends in exactly one
// event on the object: "RECEIVE_COMPLETED" (or the request's signature)
// or "SEND_ERROR" (server errors, unreadable replies, time-outs and failed
// loads alike).
//
// The call text, form values, key, token and reply contents are never
// traced.
class TransportHTTPServiceObject : public TransportServiceObject,
                                   public virtual interfaces::ITransportHTTPServiceObject {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.serviceObject::TransportHTTPServiceObject";
    static constexpr const char* RPC_SCRIPT = "index.php";
    // RPC loads in flight at once across every object of the service: each
    // answer is handled on the loop, so one turn handles at most this many.
    static constexpr size_t MAX_LOADS_IN_FLIGHT = 4;
    static constexpr const char* QUERY_STRING = "QUERY_STRING";
    static constexpr const char* NO_KEY_TOKEN_TRACE =
        "Attempt to make RPC call before setting the key and token, reporting sev 1....";
    static constexpr const char* UNENCIPHERABLE_MESSAGE =
        "RPC call refused: its text holds characters the request cipher cannot carry";

    TransportHTTPServiceObject(core::interfaces::ICore* coreReference, std::string serviceName);
    ~TransportHTTPServiceObject() override;

    // A new object of the service with its own proxy, addressed to the
    // service's API domain, with the service's key and token.
    static std::shared_ptr<TransportHTTPServiceObject> make(TransportHTTPService& service);

    // An RPC request with the call text aServerSideFunction; the script is
    // always "index.php". A non-empty signature becomes the reply event's
    // type.
    void makeRequest(const std::string& aRequestName, const std::string& aServerSideFunction, bool useCache = false,
                     const std::string& requestSignature = "") override;
    void makePostRequest(const std::string& phpFunction, const platform::base::Value& postVariables,
                         const std::string& eventType = "") override;
    void setKeyTokenPair(const std::optional<std::string>& key, const std::optional<std::string>& token) override;
    void turnCipherOff() override;
    void turnCipherOn() override;
    void setQueueOn(bool on) override { queueOn_ = on; }
    bool queueOn() const override { return queueOn_; }

    // A post outside the queue, the busy flag and the time-out; callback
    // gets the proxy's (status, response, responseData, event) once. The
    // proxy has one load at a time, so the post holds it: requests queued
    // meanwhile wait for its answer, and a back-door post made while a
    // request or another back-door post is in flight is refused (callback
    // with false, later).
    void backDoorRequest(const std::string& address, const platform::base::Value& parameters,
                         interfaces::ReplyHandler callback);

    const std::shared_ptr<encrypt::EncryptionHandler>& cipher() const { return cipher_; }
    void setCipher(std::shared_ptr<encrypt::EncryptionHandler> cipher) { cipher_ = std::move(cipher); }
    bool hasKeyTokenPair() const { return keyTokenSet_; }

    void cleanup() override;

    // The reply value of a cleaned reply text: the member "data" of a
    // JSON-wrapped text, else its URL-encoded pairs; undefined when it is
    // neither.
    static platform::base::Value decodeReply(const std::string& cleanedText);
    // Every character below code 32 removed.
    static std::string removeControlCharacters(const std::string& text);

protected:
    void processQueue() override;
    void processRequest(const interfaces::IRequestPtr& request) override;
    void onResponse(bool status, const platform::base::Value& response, const std::string& responseData,
                    const platform::events::EventPtr& event) override;
    void onRequestTimedOut() override;

private:
    void queue(interfaces::IRequestPtr request);
    request::RequestManager* requestManager() const;
    platform::base::Value parseReply(const std::string& text) const;
    void dispatchSendError(const platform::base::Value& parsed, const std::string& text);
    void endRequest();
    void releaseLoad();
    void onBackDoorResponse(bool status, const platform::base::Value& response, const std::string& responseData,
                            const platform::events::EventPtr& event);

    std::shared_ptr<encrypt::EncryptionHandler> cipher_;
    std::shared_ptr<encrypt::EncryptionHandler> putAsideCipher_;
    bool keyTokenSet_ = false;
    bool queueOn_ = true;
    bool inProcessQueue_ = false;
    bool holdsLoad_ = false;  // one of the channel's loads in flight is this object's
    bool waitsForLoad_ = false;
    interfaces::ReplyHandler backDoorCallback_;
    bool backDoorInFlight_ = false;
};

}  // namespace services::transportHTTPService::serviceObject
