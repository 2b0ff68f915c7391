#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Report.hpp"
#include "platform/base/Error.hpp"
#include "platform/base/Object.hpp"

namespace services::errorService {

class ErrorService;

// The handling of one report. This class serves severities 4, 5 and any
// other severity text: a trace, the server log when asked, the event.
// Severities 1 to 3 add a box and what its OK does (severities/).
class ErrorHandler : public platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService::ErrorHandler";
    // The view the member is sent to after a severe error.
    static constexpr const char* LOGOUT_VIEW_ID = "4201";

    ErrorHandler(ErrorService* errorService, base::ReportSource source, std::string severity, std::string errorMessage,
                 std::optional<platform::base::Error> errorObject = std::nullopt, bool hasToBeSentOverToAmf = false);
    ~ErrorHandler() override = default;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Trace, server log (when asked), event, then the box (when boxes are
    // allowed and there is a message) or at once the close actions.
    virtual void startErrorHandler();

    const std::string& severity() const { return _severity; }
    const std::string& errorMessage() const { return _errorMessage; }
    const std::optional<platform::base::Error>& errorObject() const { return _errorObject; }
    virtual std::optional<std::vector<int>> viewsToCloseIfSevTwo() const { return std::nullopt; }
    bool hasToBeSentOverToAmf() const { return _hasToBeSentOverToAmf; }

protected:
    virtual void handleSeverityMessage() {}
    // The system-modal "Oops!" box with the message; its OK runs the close
    // actions.
    void displayErrorPopup();
    virtual void takeActionsOnClosePopup() {}
    void dispatchErrorEvent();
    // Requests the log-out view, forced.
    void requestLogout();
    std::string logoutViewId() const { return LOGOUT_VIEW_ID; }

    ErrorService* errorService;  // never owns
    base::ReportSource source;
    std::string _severity;
    std::string _errorMessage;
    std::optional<platform::base::Error> _errorObject;
    bool _hasToBeSentOverToAmf;

private:
    static constexpr const char* INFO = "info";
    static constexpr const char* ERROR = "error";
    void logToServer();
};

}  // namespace services::errorService
