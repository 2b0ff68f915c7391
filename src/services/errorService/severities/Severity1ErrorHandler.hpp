#pragma once
#include "services/errorService/ErrorHandler.hpp"

namespace services::errorService::severities {

// Severity 1: the page "sev-1/<message>", every box closed, the error box
// alone until its OK, which allows boxes again and sends the member to the
// log-out view.
class Severity1ErrorHandler : public ErrorHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService.severities::Severity1ErrorHandler";
    using ErrorHandler::ErrorHandler;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

protected:
    void handleSeverityMessage() override;
    void takeActionsOnClosePopup() override;
    // The page's folder: "sev-1/".
    virtual const char* pageFolder() const { return "sev-1/"; }
};

}  // namespace services::errorService::severities
