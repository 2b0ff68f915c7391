/*
 * Carries a log-in outcome as an event with one of two type texts and adds no data of its own. The
 * pointer constructor wraps the service with base::refTo() and delegates to the constructor that
 * takes a Value, which hands the target on to the base.
 */
#pragma once
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::transportHTTPService::events {

// The outcome of a log-in: the type says it, the transport service (the
// target) tells the rest.
class LoginReceivedEvent : public platform::events::ClonedEvent<LoginReceivedEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.events::LoginReceivedEvent";
    // These are the texts that ITransportHTTPService names as the outcome of performLogin(), so
    // the two must stay in step.
    static constexpr const char* LOGIN_SUCCEEDED_EVENT = "LOGIN_SUCCEEDED_EVENT";
    static constexpr const char* LOGIN_FAILED_EVENT = "LOGIN_FAILED_EVENT";

    LoginReceivedEvent(core::interfaces::ICore* pICore, std::string pServiceName,
                       const platform::base::Object* pTransportService, std::string type = "")
        : LoginReceivedEvent(pICore, std::move(pServiceName), base::refTo(pTransportService), std::move(type)) {}
    LoginReceivedEvent(core::interfaces::ICore* pICore, std::string pServiceName, platform::base::Value target,
                       std::string type)
        : ClonedEvent(pICore, std::move(pServiceName), std::move(type), std::move(target)) {}

    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::transportHTTPService::events
