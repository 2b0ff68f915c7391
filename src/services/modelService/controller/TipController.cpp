#include "services/modelService/controller/TipController.hpp"

namespace services::modelService::controller {

void TipController::updateOnAMFEvents(const platform::base::Value&) {}
void TipController::doBasicTip(const platform::base::Value&) {}

}  // namespace services::modelService::controller
