/*
 * Passes what a hosting page reports on to the view service: a numeric result as the busy state,
 * and a quest request as view 4196.
 */
#include "services/viewService/controllers/PapiController.hpp"

#include "services/viewService/ViewService.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::viewService::controllers {

void PapiController::getUserBusyFromPAPI(const platform::base::Value& answer) {
    platform::base::Value result = transportHTTPService::memberOf(answer, "result");
    // A result that is not a number leaves the busy state unchanged.
    if (!viewService_ || !result.isNumber()) return;
    viewService_->changeUserBusyStatus(result.toNumber() > 0);
}

void BridgeListener::loadQuestPark() {
    if (viewService_) viewService_->loadViewByID("4196");
}

}  // namespace services::viewService::controllers
