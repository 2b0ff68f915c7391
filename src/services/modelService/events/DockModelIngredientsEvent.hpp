#pragma once
#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IViewModels.hpp"

namespace services::modelService::events {

// "COMBINER_INGREDIENTS_RECEIVED": a view-launcher event named the
// ingredients of a combining item. Made with the accessor's core and the
// model service's name.
class DockModelIngredientsEvent : public platform::events::ClonedEvent<DockModelIngredientsEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::DockModelIngredientsEvent";
    static constexpr const char* COMBINER_INGREDIENTS_RECEIVED = "COMBINER_INGREDIENTS_RECEIVED";

    DockModelIngredientsEvent(std::string eventIdentifier, interfaces::IDockViewModelPtr dock,
                              platform::base::Value itemIds);
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    interfaces::IDockViewModelPtr dockItemsCollection;
    // The ingredient list exactly as the server sent it.
    const platform::base::Value& itemIds() const { return itemIds_; }

private:
    platform::base::Value itemIds_;
};

}  // namespace services::modelService::events
