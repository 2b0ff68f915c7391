/*
 * Builds the ingredients event without asking the caller for a core or service name, taking both
 * from ServiceUtilityAccessor.
 */
#include "services/modelService/events/DockModelIngredientsEvent.hpp"

#include "services/modelService/ServiceUtilityAccessor.hpp"

namespace services::modelService::events {

// The accessor is read at construction; if it holds no model service, the name falls back to
// "ModelService". The base copies the dock pointer before the member takes it over.
DockModelIngredientsEvent::DockModelIngredientsEvent(std::string eventIdentifier, interfaces::IDockViewModelPtr dock,
                                                     platform::base::Value itemIds)
    : ClonedEvent(ServiceUtilityAccessor::CORE,
                       ServiceUtilityAccessor::MODEL_SERVICE ? ServiceUtilityAccessor::MODEL_SERVICE->serviceName()
                                                             : std::string("ModelService"),
                       std::move(eventIdentifier), platform::base::Value(dock)),
      dockItemsCollection(std::move(dock)),
      itemIds_(std::move(itemIds)) {}

}  // namespace services::modelService::events
