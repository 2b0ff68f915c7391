/*
 * Carries one change of a room's contents to the room's listeners: a type string, the room model
 * and the affected models. The constructor fills every field and there are no setters, so a
 * listener can only read the event. The getters return references into the event, so a listener
 * that needs a list after the event is gone must copy it.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/modelService/interfaces/IModelWithId.hpp"
#include "services/modelService/interfaces/IRooms.hpp"

namespace services::modelService::events {

// A notification of a room model to its listener functions (not a bus
// event): the placed-content models (items, doors, pets) that a change
// added, removed or updated.
class RoomModelEvent {
public:
    static constexpr const char* ITEMS_ADDED = "ITEMS_ADDED";
    static constexpr const char* ITEMS_REMOVED = "ITEMS_REMOVED";
    static constexpr const char* ITEMS_UPDATED = "ITEMS_UPDATED";
    static constexpr const char* ITEMS_DIFFRENCE_ON_ROOM_RELOAD = "ITEMS_DIFFRENCE_ON_ROOM_RELOAD";

    using Contents = std::vector<std::shared_ptr<interfaces::IModelWithId>>;

    // The two optional lists have the same type, so swapping them still compiles: added comes
    // first, then removed.
    RoomModelEvent(std::string type, interfaces::IRoomModelPtr target, Contents affectedContents,
                   std::optional<Contents> addedItemsOnReload = std::nullopt,
                   std::optional<Contents> removedItemsOnReload = std::nullopt)
        : type_(std::move(type)),
          target_(std::move(target)),
          affectedContents_(std::move(affectedContents)),
          addedItemsOnReload_(std::move(addedItemsOnReload)),
          removedItemsOnReload_(std::move(removedItemsOnReload)) {}

    const std::string& type() const { return type_; }
    const interfaces::IRoomModelPtr& target() const { return target_; }
    const Contents& affectedContents() const { return affectedContents_; }
    // For a reload the affected list holds the updated models, so this returns the same vector as
    // affectedContents.
    const Contents& updatedItemsOnReload() const { return affectedContents_; }
    // No value means that the sender passed no list, which is different from an empty list.
    const std::optional<Contents>& addedItemsOnReload() const { return addedItemsOnReload_; }
    const std::optional<Contents>& removedItemsOnReload() const { return removedItemsOnReload_; }

private:
    std::string type_;
    interfaces::IRoomModelPtr target_;
    Contents affectedContents_;
    std::optional<Contents> addedItemsOnReload_;
    std::optional<Contents> removedItemsOnReload_;
};

}  // namespace services::modelService::events
