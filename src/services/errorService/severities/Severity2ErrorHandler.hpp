/*
 * Reuses the whole severity 1 course, from page tracking to log-out, and changes only the page's
 * folder and the data it carries. The list of views is kept for whoever reads the handler; nothing
 * in this class closes a view.
 */
#pragma once
#include <optional>
#include <vector>

#include "services/errorService/severities/Severity1ErrorHandler.hpp"

namespace services::errorService::severities {

// Severity 2: as severity 1, on the page "sev-2/<message>"; its event
// carries the views-to-close list that came with the report.
class Severity2ErrorHandler : public Severity1ErrorHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService.severities::Severity2ErrorHandler";
    // Written out rather than inherited because of the additional list, which stays here while the
    // other arguments go on to the base.
    Severity2ErrorHandler(ErrorService* errorService, base::ReportSource source, std::string severity,
                          std::string errorMessage, std::optional<platform::base::Error> errorObject,
                          std::optional<std::vector<int>> viewsToCloseIfSevTwo, bool hasToBeSentOverToAmf)
        : Severity1ErrorHandler(errorService, std::move(source), std::move(severity), std::move(errorMessage),
                                std::move(errorObject), hasToBeSentOverToAmf),
          _viewsToCloseIfSevTwo(std::move(viewsToCloseIfSevTwo)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    // Returns a copy; nullopt means the report brought no list, which differs from an empty one.
    std::optional<std::vector<int>> viewsToCloseIfSevTwo() const override { return _viewsToCloseIfSevTwo; }

protected:
    const char* pageFolder() const override { return "sev-2/"; }

private:
    std::optional<std::vector<int>> _viewsToCloseIfSevTwo;
};

}  // namespace services::errorService::severities
