/*
 * Builds the event's base from the service accessor as it stands at construction: the core, the
 * service name and a reference to the model service. The two helpers read the same MODEL_SERVICE
 * pointer separately.
 */
#include "services/modelService/events/SubApplicationStateEvent.hpp"

#include "services/modelService/ServiceUtilityAccessor.hpp"

namespace services::modelService::events {

namespace {
std::string modelServiceName() {
    auto* service = ServiceUtilityAccessor::MODEL_SERVICE;
    // Without a model service the event still gets a name, the fixed fallback.
    return service ? service->serviceName() : std::string("ModelService");
}
platform::base::Value modelServiceRef() {
    // A dynamic_cast of a null pointer yields null, so the cast needs no check.
    return base::refTo(dynamic_cast<platform::base::Object*>(ServiceUtilityAccessor::MODEL_SERVICE));
}
}  // namespace

SubApplicationStateEvent::SubApplicationStateEvent(std::string eventIdentifier, int32_t subApplicationId,
                                                   std::string newState, std::optional<std::string> oldState)
    : ClonedEvent(ServiceUtilityAccessor::CORE, modelServiceName(), std::move(eventIdentifier), modelServiceRef()),
      subApplicationId_(subApplicationId),
      newState_(std::move(newState)),
      oldState_(std::move(oldState)) {}

}  // namespace services::modelService::events
