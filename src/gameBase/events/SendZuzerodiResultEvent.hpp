/*
 * Brings the log-in panel's result to its listener in one event: a flag, the server's answer and a
 * text.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace gameBase::events {

// The log-in panel's outcome: sent, switched or cancelled.
class SendZuzerodiResultEvent : public platform::events::ClonedEvent<SendZuzerodiResultEvent, platform::events::Event> {
public:
    // Stands for every outcome, failures too, so listeners read success() and do not judge by the
    // type.
    static constexpr const char* COMPLETE = "COMPLETE";

    // The response is stored without a check, so a null one comes out of response() as it went in.
    SendZuzerodiResultEvent(std::string type, bool success, services::transportHTTPService::AMFResponsePtr response,
                            std::string additionalMessage)
        : ClonedEvent(std::move(type)),
          success_(success),
          response_(std::move(response)),
          additionalMessage_(std::move(additionalMessage)) {}

    bool success() const { return success_; }
    const services::transportHTTPService::AMFResponsePtr& response() const { return response_; }
    const std::string& additionalMessage() const { return additionalMessage_; }

    std::string qualifiedClassName() const override {
        return "com.pomarly.gameBase.events::SendZuzerodiResultEvent";
    }

private:
    bool success_;
    services::transportHTTPService::AMFResponsePtr response_;
    std::string additionalMessage_;
};

}  // namespace gameBase::events
