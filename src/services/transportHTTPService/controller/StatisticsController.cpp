/*
 * Forwards each incident to ServiceLinks::track() behind the current prefix, which is read anew on
 * every call.
 */
#include "services/transportHTTPService/controller/StatisticsController.hpp"

#include "services/transportHTTPService/controller/ServiceLinks.hpp"

namespace services::transportHTTPService::controller {

void StatisticsController::trackPomarlyPageClick(const std::string& description) {
    ServiceLinks::instance().track(prefix_() + description);
}

}  // namespace services::transportHTTPService::controller
