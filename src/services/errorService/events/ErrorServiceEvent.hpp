#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Error.hpp"
#include "serviceBase/ServiceBase.hpp"

namespace services::errorService {
class ErrorHandler;
}

namespace services::errorService::events {

// One handled report, sent by the error service under its severity text:
// on the bus "ErrorService_<severity>" ("ErrorService_SEV_2_ERROR").
// vornTarget is the handler.
class ErrorServiceEvent : public platform::events::ClonedEvent<ErrorServiceEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService.events::ErrorServiceEvent";

    // The view id is always -1.
    ErrorServiceEvent(core::interfaces::ICore* core, std::string serviceName, std::string type,
                      std::shared_ptr<ErrorHandler> handler, std::string uniqueIdentifier = "", int viewID = -1);
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::string severity() const;
    std::string errorMessage() const;
    std::optional<platform::base::Error> errorObject() const;
    std::optional<std::vector<int>> viewsToCloseIfSevTwo() const;
    const std::shared_ptr<ErrorHandler>& handler() const { return handler_; }

private:
    std::shared_ptr<ErrorHandler> handler_;
    std::string uniqueIdentifier_;
};

}  // namespace services::errorService::events
