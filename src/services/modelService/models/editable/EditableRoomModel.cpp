#include "services/modelService/models/editable/EditableRoomModel.hpp"

#include "services/modelService/models/editable/EditableItemModel.hpp"
#include "services/modelService/models/editable/EditablePetModel.hpp"
#include "services/modelService/models/editable/EditableRoomDoorModel.hpp"

namespace services::modelService::models::editable {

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
interfaces::IEditablePetModelPtr EditableRoomModel::addCurrentPet() { return nullptr; }

}  // namespace services::modelService::models::editable
