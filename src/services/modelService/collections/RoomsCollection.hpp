#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/modelService/abstract/AbstractCollection.hpp"
#include "services/modelService/interfaces/IRooms.hpp"
#include "services/modelService/models/RoomModel.hpp"
#include "services/modelService/transport/TransportHandler.hpp"

namespace services::modelService::collections {

// The member's own rooms: loads rooms with "RoomService.load", holds every
// room loaded and applies the server events about them.
class RoomsCollection : public abstract::AbstractCollection, public virtual interfaces::IRoomsCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.collections::RoomsCollection";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    RoomsCollection();
    ~RoomsCollection() override;
    // The rooms collection constructed last.
    static RoomsCollection* getInstance();

    void getCurrentRoomData() override;
    void requestRoomData(int32_t roomId) override;
    interfaces::IRoomModelPtr getItemById(int32_t id) const override;
    interfaces::IRoomModelPtr getItemAt(int32_t index) const;
    int32_t size() const override { return collectionSize(); }
    bool isEmpty() const override { return collectionIsEmpty(); }
    std::vector<interfaces::IRoomModelPtr> getItemsByIds(const std::vector<int32_t>& ids) const override;
    std::vector<interfaces::IRoomModelPtr> getRoomList() const override;
    std::shared_ptr<records::IPRoom> getBlankDataObject() const override;
    interfaces::IEditableRoomModelPtr getEditableRoomModel() const override;
    void removeCurrentRoom() override;
    void clearRoomCacheExceptActiveRoom(int32_t activeRoomId) override;

    void updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPContainerEntry>>& contents);
    void updateElementOnAMFResponse(const std::shared_ptr<records::IPContainerEntry>& entry);
    void updateOnAMFEvents(const platform::base::Value& events);

protected:
    models::RoomModelPtr roomModelById(int32_t id) const;
    // Takes a room entry; one without its contents adds nothing.
    void addOrUpdateRoom(const std::shared_ptr<records::IPContainerEntry>& entry, bool includesItemData);
    // The permissions, "ROOM_READY", then a new room joins the collection.
    void takeLoadedRoom(const models::RoomModelPtr& model, bool isNew);
    // Own rooms allow everything.
    virtual void applyPermissions(models::RoomModel& room);
    void raise(const char* identifier, const interfaces::IRoomModelPtr& room);

private:
    transport::TransportHandler::AMFCallback loadSucceeded();
    transport::TransportHandler::AMFCallback loadFailed();
};

// The rooms of a visited house: every room it loads has all permissions off.
class VisitorRoomsCollection : public RoomsCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.collections::VisitorRoomsCollection";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void addOrUpdateRoomFromPRoom(const std::shared_ptr<records::IPRoom>& room, bool includesItemData);

protected:
    // Every permission off, after every load.
    void applyPermissions(models::RoomModel& room) override;
};

}  // namespace services::modelService::collections
