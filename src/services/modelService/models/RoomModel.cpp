#include "services/modelService/models/RoomModel.hpp"

namespace services::modelService::models {

bool RoomModel::setData(const std::shared_ptr<records::IPContainerEntry>& roomEntry, bool includesItemData) {
    auto room = roomEntry ? platform::base::objectPointerCast<records::IPRoom>(roomEntry->getEntry()) : nullptr;
    if (!room) return false;
    room_ = room;
    _id = room->getId();
    itemDataRetrieved_ = includesItemData;
    return true;
}
void RoomModel::setDataByPRoom(const std::shared_ptr<records::IPRoom>& room, bool includesItemData) {
    if (!room) return;
    room_ = room;
    _id = room->getId();
    itemDataRetrieved_ = includesItemData;
}
void RoomModel::updateOnContainerEvent(const platform::base::Value&) {}
void RoomModel::reportDifference(const std::vector<std::shared_ptr<records::IPContainerEntry>>&,
                                 const std::vector<std::shared_ptr<records::IPContainerEntry>>&,
                                 const std::vector<std::shared_ptr<records::IPContainerEntry>>&) {}
void RoomModel::cleanup() {
    wallpaper_ = nullptr;
    flooring_ = nullptr;
    roomPermissions_ = nullptr;
    if (items_) items_->clear();
    if (doors_) doors_->clear();
    if (pets_) pets_->clear();
    if (listeners_) listeners_->clear();
    room_ = nullptr;
}
int32_t RoomModel::sizeX() const { return room_ ? room_->getSizeX() : 0; }
int32_t RoomModel::sizeY() const { return room_ ? room_->getSizeY() : 0; }
int32_t RoomModel::zoom() const { return room_ ? room_->getZoom() : 0; }
void RoomModel::setZoom(int32_t value) {
    if (room_) room_->setZoom(value);
}
int32_t RoomModel::roomType() const { return room_ ? room_->getRoomType() : 0; }
std::optional<std::string> RoomModel::roomName() const { return room_ ? room_->getRoomName() : std::nullopt; }
interfaces::IEditableRoomModelPtr RoomModel::getEditableModel() const { return nullptr; }
std::vector<std::shared_ptr<records::IPContainerEntry>> RoomModel::findObjectByPType(
    const platform::reflect::TypeName&) const {
    return {};
}
std::shared_ptr<records::IPContainerEntryData> RoomModel::findItemContainerData(
    const interfaces::IRoomItemModelPtr&, const platform::reflect::TypeName&) const {
    return nullptr;
}
std::shared_ptr<records::IPContainerEntryData> RoomModel::findDoorContainerData(
    const interfaces::IRoomDoorModelPtr&, const platform::reflect::TypeName&) const {
    return nullptr;
}
std::vector<interfaces::IRoomItemModelPtr> RoomModel::items() const {
    if (!items_) return {};
    return std::vector<interfaces::IRoomItemModelPtr>(items_->begin(), items_->end());
}
std::vector<interfaces::IRoomDoorModelPtr> RoomModel::doors() const {
    if (!doors_) return {};
    return std::vector<interfaces::IRoomDoorModelPtr>(doors_->begin(), doors_->end());
}
std::optional<std::vector<interfaces::IRoomPetModelPtr>> RoomModel::pets() const {
    if (!pets_) return std::nullopt;
    return std::vector<interfaces::IRoomPetModelPtr>(pets_->begin(), pets_->end());
}
interfaces::IRoomItemModelPtr RoomModel::getItemByInstanceId(int32_t) const { return nullptr; }
interfaces::IRoomPetModelPtr RoomModel::getPetByInstanceId(int32_t) const { return nullptr; }
interfaces::IRoomDoorModelPtr RoomModel::getDoorByDestinationRoomId(int32_t) const { return nullptr; }
bool RoomModel::containsPetModel(const interfaces::IPetModelPtr&) const { return false; }
void RoomModel::listenToRoomModelEvents(const interfaces::RoomModelListener& listener) {
    if (!listeners_) listeners_.emplace();
    listeners_->push_back(listener);
}
void RoomModel::stopListeningToRoomModelEvents(const interfaces::RoomModelListener& listener) {
    if (!listeners_) return;
    for (auto it = listeners_->begin(); it != listeners_->end(); ++it)
        if (*it == listener) {
            listeners_->erase(it);
            return;
        }
}

}  // namespace services::modelService::models
