#include "services/modelService/controller/NotificationController.hpp"

namespace services::modelService::controller {

NotificationController::NotificationController(ModelService* service) : service_(service) {}
NotificationController::~NotificationController() = default;
void NotificationController::onNotificationMessage(platform::events::Event&) {}

}  // namespace services::modelService::controller
