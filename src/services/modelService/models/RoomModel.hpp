#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "services/modelService/abstract/ModelWithId.hpp"
#include "services/modelService/events/RoomModelEvent.hpp"
#include "services/modelService/interfaces/IRooms.hpp"
#include "services/modelService/models/RoomItemModel.hpp"
#include "services/modelService/models/RoomPermissions.hpp"
#include "services/modelService/models/RoomPetModel.hpp"

namespace services::modelService::models {

// One room as the server last sent it, with a model for every thing placed
// in it; tells its listener functions what a change added, removed or
// updated.
class RoomModel : public abstract::ModelWithId, public virtual interfaces::IRoomModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::RoomModel";
    // The start of the message of a refused setData.
    static constexpr const char* INVALID_OBJECT_MESSAGE =
        "ModelService::RoomModel:: tried to instantiate RoomModel with invalid object:";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Takes the room of an entry; false (and a report) when the entry's model
    // is not a room.
    bool setData(const std::shared_ptr<records::IPContainerEntry>& roomEntry, bool includesItemData = true);
    void setDataByPRoom(const std::shared_ptr<records::IPRoom>& room, bool includesItemData);
    void updateOnContainerEvent(const platform::base::Value& event);
    void reportDifference(const std::vector<std::shared_ptr<records::IPContainerEntry>>& updated,
                          const std::vector<std::shared_ptr<records::IPContainerEntry>>& added,
                          const std::vector<std::shared_ptr<records::IPContainerEntry>>& removed);
    void cleanup();

    std::shared_ptr<records::IPRoom> room() const override { return room_; }
    void setRoom(std::shared_ptr<records::IPRoom> room) { room_ = std::move(room); }
    int32_t sizeX() const override;
    int32_t sizeY() const override;
    int32_t zoom() const override;
    void setZoom(int32_t value) override;
    int32_t roomType() const override;
    std::optional<std::string> roomName() const override;
    int32_t posX() const override { return posX_; }
    int32_t posY() const override { return posY_; }
    interfaces::IEditableRoomModelPtr getEditableModel() const override;
    std::vector<std::shared_ptr<records::IPContainerEntry>> findObjectByPType(
        const platform::reflect::TypeName& type) const override;
    std::shared_ptr<records::IPContainerEntryData> findItemContainerData(
        const interfaces::IRoomItemModelPtr& item, const platform::reflect::TypeName& requestedType) const override;
    std::shared_ptr<records::IPContainerEntryData> findDoorContainerData(
        const interfaces::IRoomDoorModelPtr& door, const platform::reflect::TypeName& requestedType) const override;
    std::vector<interfaces::IRoomItemModelPtr> items() const override;
    std::vector<interfaces::IRoomDoorModelPtr> doors() const override;
    std::optional<std::vector<interfaces::IRoomPetModelPtr>> pets() const override;
    interfaces::IRoomItemModelPtr getItemByInstanceId(int32_t instanceId) const override;
    interfaces::IRoomPetModelPtr getPetByInstanceId(int32_t instanceId) const override;
    interfaces::IRoomDoorModelPtr getDoorByDestinationRoomId(int32_t destinationRoomId) const override;
    bool containsPetModel(const interfaces::IPetModelPtr& petModel) const;
    interfaces::IRoomItemModelPtr wallpaper() const override { return wallpaper_; }
    interfaces::IRoomItemModelPtr flooring() const override { return flooring_; }
    std::shared_ptr<interfaces::IRoomPermissions> roomPermissions() const override { return roomPermissions_; }
    const std::shared_ptr<RoomPermissions>& permissions() const { return roomPermissions_; }
    bool itemDataRetrieved() const { return itemDataRetrieved_; }
    void listenToRoomModelEvents(const interfaces::RoomModelListener& listener) override;
    void stopListeningToRoomModelEvents(const interfaces::RoomModelListener& listener) override;

private:
    using Contents = events::RoomModelEvent::Contents;

    // Whether the content lists were made (a room with its contents taken).
    bool built() const { return items_.has_value(); }
    void build();
    static std::shared_ptr<RoomItemModel> blankItem();
    // Each gives the models it made, updated or removed, in entry order.
    Contents addContents(const platform::base::Array& entries);
    Contents updateContents(const platform::base::Array& entries);
    Contents removeContents(const platform::base::Array* entries);
    void appendItem(const std::shared_ptr<RoomItemModel>& item);
    void appendDoor(const std::shared_ptr<RoomDoorModel>& door);
    void notify(const char* type, Contents affected, std::optional<Contents> added = std::nullopt,
                std::optional<Contents> removed = std::nullopt);

    std::shared_ptr<records::IPRoom> room_;
    std::optional<std::vector<interfaces::RoomModelListener>> listeners_;
    std::optional<std::vector<std::shared_ptr<RoomItemModel>>> items_;
    std::optional<std::vector<std::shared_ptr<RoomDoorModel>>> doors_;
    std::optional<std::vector<std::shared_ptr<RoomPetModel>>> pets_;
    bool itemDataRetrieved_ = false;
    int32_t posX_ = 0;
    int32_t posY_ = 0;
    std::shared_ptr<RoomItemModel> wallpaper_;
    std::shared_ptr<RoomItemModel> flooring_;
    std::shared_ptr<RoomPermissions> roomPermissions_;
    // The contained models by item id, by destination room and by pet id,
    // each bucket in list order: look-ups, updates and removals go by key,
    // so a reload of a large room stays near linear.
    std::unordered_map<int32_t, std::vector<std::shared_ptr<RoomItemModel>>> itemsById_;
    std::unordered_map<int32_t, std::vector<std::shared_ptr<RoomDoorModel>>> doorsByDestination_;
    std::unordered_map<int32_t, std::shared_ptr<RoomPetModel>> petsById_;
};

using RoomModelPtr = std::shared_ptr<RoomModel>;

}  // namespace services::modelService::models
