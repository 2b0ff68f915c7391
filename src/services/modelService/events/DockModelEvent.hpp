/*
 * Reports a change of a dock together with the entries it touched. The dock goes both to the base
 * class as the emitting object and into a public member, while the affected entries travel in two
 * optional forms: dock item models, and the raw server records.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IViewModels.hpp"

namespace services::modelService::events {

// A change of a dock; the dock is the emitting object.
class DockModelEvent : public platform::events::ClonedEvent<DockModelEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::DockModelEvent";
    static constexpr const char* ITEMS_AVAILABLE = "ITEMS_AVAILABLE";
    static constexpr const char* ITEM_ADDED = "ITEM_ADDED";
    static constexpr const char* ITEM_REMOVED = "ITEM_REMOVED";
    static constexpr const char* SESSION_ITEM_ADDED = "SESSION_ITEM_ADDED";
    static constexpr const char* DOCK_RESET = "DOCK_RESET";
    static constexpr const char* ITEMS_RECEIVED = "ITEMS_RECEIVED";
    static constexpr const char* DOCK_ITEM_CHANGED = "DOCK_ITEM_CHANGED";
    // The identifier is a free string in the constructor, so nothing ties an event to one of these
    // names.
    static constexpr const char* ITEMS_CHANGED = "ITEMS_CHANGED";

    using Entries = std::optional<std::vector<interfaces::IDockItemModelPtr>>;

    // The base is initialised before the members, so it copies the dock pointer before
    // dockItemsCollection moves it away. Leaving out affectedItems gives nullopt, which a listener
    // can tell apart from an empty list.
    DockModelEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                   interfaces::IDockViewModelPtr dock, Entries affectedItems = std::nullopt,
                   platform::base::Value affectedPItems = nullptr)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), platform::base::Value(dock)),
          dockItemsCollection(std::move(dock)),
          affectedItemsArray_(std::move(affectedItems)),
          affectedPItemsArray_(std::move(affectedPItems)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Public and assignable, but a new value here does not alter the dock already given to the
    // base.
    interfaces::IDockViewModelPtr dockItemsCollection;
    const Entries& affectedItemsArray() const { return affectedItemsArray_; }
    // The PItem and PMedallion records of the server event, or null.
    const platform::base::Value& affectedPItemsArray() const { return affectedPItemsArray_; }

private:
    // Check that it holds a value before reading the vector; events made without affected items
    // hold none.
    Entries affectedItemsArray_;
    platform::base::Value affectedPItemsArray_;
};

}  // namespace services::modelService::events
