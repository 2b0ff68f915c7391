#include "services/modelService/controller/MissionRelay.hpp"

namespace services::modelService::controller {

void MissionRelay::updateOnAMFEvents(const platform::base::Value&) {}

}  // namespace services::modelService::controller
