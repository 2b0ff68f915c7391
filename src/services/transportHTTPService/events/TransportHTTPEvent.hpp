/*
 * Carries a reply over the event bus with its attachment, its text and the request it belongs to.
 * The constructor sets everything but the request, which setRequest() adds afterwards; listeners
 * see it only if that happens before the event is dispatched. An empty unique identifier becomes
 * std::nullopt, the form used for the service-wide announcement, and the view passed to the base
 * is -1 in either case.
 */
#pragma once
#include <memory>
#include <string>

#include "serviceBase/ServiceBase.hpp"
#include "services/transportHTTPService/interfaces/IRequest.hpp"

namespace services::transportHTTPService::events {

// A reply announced on the event bus, by the service object that carried
// the request (under its unique identifier) and, service-wide, by the
// transport service (no unique identifier, no target).
class TransportHTTPEvent : public platform::events::ClonedEvent<TransportHTTPEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.events::TransportHTTPEvent";
    static constexpr const char* RECEIVE_COMPLETED = "RECEIVE_COMPLETED";
    static constexpr const char* SEND_ERROR = "SEND_ERROR";
    static constexpr const char* REQUEST_TYPE_RPC = "REQUEST_TYPE_RPC";
    static constexpr const char* REQUEST_TYPE_POST = "REQUEST_TYPE_POST";
    static constexpr const char* REQUEST_TYPE_AMF = "REQUEST_TYPE_AMF";

    // pTransportService: the emitting service object, or null.
    TransportHTTPEvent(core::interfaces::ICore* pICore, std::string pServiceName,
                       const platform::base::Object* pTransportService, std::string type = "",
                       std::string uniqueIdentifier = "", platform::base::Value attachment = nullptr,
                       bool bubbles = false, bool cancelable = false, std::string pDecriptedContent = "")
        : ClonedEvent(pICore, std::move(pServiceName), type, base::refTo(pTransportService),
                      uniqueIdentifier.empty() ? std::nullopt : std::optional<std::string>(uniqueIdentifier), -1,
                      bubbles, cancelable),
          attachment_(std::move(attachment)),
          decriptedContent_(std::move(pDecriptedContent)) {}

    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Returns a reference into the event, so a listener that needs the attachment later must copy
    // it.
    const platform::base::Value& getAttachment() const { return attachment_; }
    const std::string& decriptedContent() const { return decriptedContent_; }
    const interfaces::IRequestPtr& request() const { return request_; }
    void setRequest(interfaces::IRequestPtr r) { request_ = std::move(r); }

private:
    // Null unless the emitter passes one.
    platform::base::Value attachment_;
    std::string decriptedContent_;
    // Null until setRequest() is called. Ownership is shared, so the request lives at least as
    // long as the event holds it.
    interfaces::IRequestPtr request_;
};

}  // namespace services::transportHTTPService::events
