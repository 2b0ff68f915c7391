#include "services/transportHTTPService/controller/StatisticsController.hpp"

#include "services/transportHTTPService/controller/ServiceLinks.hpp"

namespace services::transportHTTPService::controller {

void StatisticsController::trackPomarlyPageClick(const std::string& description) {
    auto& links = ServiceLinks::instance();
    if (links.trackPageClick) links.trackPageClick(prefix_() + description);
}

}  // namespace services::transportHTTPService::controller
