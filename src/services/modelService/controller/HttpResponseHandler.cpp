#include "services/modelService/controller/HttpResponseHandler.hpp"

namespace services::modelService::controller {

void HttpResponseHandler::receiveAllHttpEvents(platform::events::Event&) {}

}  // namespace services::modelService::controller
