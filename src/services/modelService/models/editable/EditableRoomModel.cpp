/*
 * Assembles an editable room and turns it into one container entry. The add methods keep one
 * shared reference to the child in children_ and return another, so edits made later through the
 * returned pointer still count. toAMFObject copies the room's own fields and passes the children
 * to entriesOf, so it has to run after the last edit that should be included.
 */
#include "services/modelService/models/editable/EditableRoomModel.hpp"

#include "services/modelService/models/editable/EditableItemModel.hpp"
#include "services/modelService/models/editable/EditablePetModel.hpp"
#include "services/modelService/models/editable/EditableRoomDoorModel.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::editable {

// Copies only the room's own fields, so a room made from an existing model starts without
// children; a null model leaves the zeros and the absent name.
EditableRoomModel::EditableRoomModel(const interfaces::IRoomModel* roomModel) {
    if (!roomModel) return;
    id_ = roomModel->id();
    roomType_ = roomModel->roomType();
    sizeX_ = roomModel->sizeX();
    sizeY_ = roomModel->sizeY();
    roomName_ = roomModel->roomName();
    zoom_ = roomModel->zoom();
}
interfaces::IEditableItemModelPtr EditableRoomModel::addItem(interfaces::IItemModelPtr baseModel) {
    auto item = std::make_shared<EditableItemModel>(baseModel);
    children_.push_back(item);
    return item;
}
std::shared_ptr<interfaces::IEditableRoomDoorModel> EditableRoomModel::addDoor() {
    auto door = std::make_shared<EditableRoomDoorModel>();
    children_.push_back(door);
    return door;
}
interfaces::IEditablePetModelPtr EditableRoomModel::addPet(interfaces::IPetModelPtr baseModel) {
    auto pet = std::make_shared<EditablePetModel>(baseModel.get());
    children_.push_back(pet);
    return pet;
}
// The current pet's own editable copy; nothing without a current pet.
interfaces::IEditablePetModelPtr EditableRoomModel::addCurrentPet() {
    auto* service = ModelService::getInstance();
    auto pet = service ? service->getCurrentPet() : nullptr;
    auto editable = pet ? pet->getEditableModel() : nullptr;
    // Each call that finds an editable pet appends it again, so two such calls leave two children
    // in the room.
    if (editable) children_.push_back(editable);
    return editable;
}

// Each child builds its own entry now, so the room holds what the children
// are at this moment.
std::shared_ptr<records::IPContainerEntry> EditableRoomModel::toAMFObject() {
    auto room = transport::AMFObjectFactory::newPRoom();
    room->setId(id_);
    room->setRoomType(roomType_);
    room->setSizeX(sizeX_);
    room->setSizeY(sizeY_);
    room->setRoomName(roomName_);
    room->setZoom(zoom_);
    room->setContents(entriesOf(children_));
    return entryOf(room);
}

}  // namespace services::modelService::models::editable
