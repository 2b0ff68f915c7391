#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/Report.hpp"
#include "core/interfaces/IServiceBase.hpp"

namespace services::errorService::interfaces {

// Acts on every report of the app-wide error channel by its severity: a
// trace, the server log when asked (and always for severities 1 and 2),
// an event on the bus, and for severities 1 to 3 a system box and the
// log-out view.
class IErrorService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService.interfaces::IErrorService";

    virtual void reportError(const base::ReportSource& source, const std::string& severity,
                             const std::string& errorMessage,
                             const std::optional<platform::base::Error>& errorObject = std::nullopt,
                             const std::optional<std::vector<int>>& viewsToCloseIfSevTwo = std::nullopt,
                             bool hasToBeSentOverToAmf = false) = 0;

    std::string SEV_1_ERROR() const { return base::Report::SEV_1_ERROR(); }
    std::string SEV_2_ERROR() const { return base::Report::SEV_2_ERROR(); }
    std::string SEV_3_ERROR() const { return base::Report::SEV_3_ERROR(); }
    std::string SEV_4_ERROR() const { return base::Report::SEV_4_ERROR(); }
    std::string SEV_5_ERROR() const { return base::Report::SEV_5_ERROR(); }
};

}  // namespace services::errorService::interfaces
