#pragma once
#include "services/errorService/ErrorHandler.hpp"

namespace services::errorService::severities {

// Severity 3: on a device the error box (and nothing else); its OK allows
// boxes, sends the member to the log-out view and, for the new-version
// message, opens the companion app's store page. Off a device a message
// shows nothing and changes nothing.
class Severity3ErrorHandler : public ErrorHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService.severities::Severity3ErrorHandler";
    // The text of the message that announces a new version of the app.
    static constexpr const char* NEW_VERSION_TEXT = "A new version of the Pomarly mobile";
    using ErrorHandler::ErrorHandler;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

protected:
    void handleSeverityMessage() override;
    void takeActionsOnClosePopup() override;

private:
    void checkNewVersionOfThePomarly();
};

}  // namespace services::errorService::severities
