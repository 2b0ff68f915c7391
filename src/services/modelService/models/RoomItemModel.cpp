#include "services/modelService/models/RoomItemModel.hpp"

namespace services::modelService::models {

void RoomItemModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) {
    ItemModel::setDataFromContainer(entry);
}
int32_t RoomItemModel::rotation() const { return isoPosition_ ? isoPosition_->getRotationState() : -1; }
std::shared_ptr<interfaces::deco::isoItem::IPIsoItem> RoomItemModel::isoItemProperties() const { return nullptr; }
bool RoomItemModel::isWallpaper() const { return false; }
bool RoomItemModel::isFlooring() const { return false; }
std::shared_ptr<interfaces::deco::IPColour> RoomItemModel::colourProperty() const { return nullptr; }
std::shared_ptr<interfaces::deco::IPTileTexture> RoomItemModel::tileTextureProperty() const { return nullptr; }
std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPItemHolderItem> RoomItemModel::itemHolderItemProperty()
    const {
    return nullptr;
}
std::shared_ptr<interfaces::deco::IPSound> RoomItemModel::soundProperty() const { return nullptr; }
std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPInteractiveItem> RoomItemModel::interactiveItemProperty()
    const {
    return nullptr;
}
std::shared_ptr<interfaces::deco::IPViewLauncher> RoomItemModel::viewLauncher() const { return nullptr; }
std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPPetHolderItem> RoomItemModel::holderProperty() const {
    return nullptr;
}
std::shared_ptr<interfaces::state::IPJackOLanternItem> RoomItemModel::jackOLanternProperties() const { return nullptr; }
std::shared_ptr<interfaces::state::IPBuildableItem> RoomItemModel::buildableItemProperties() const { return nullptr; }
std::shared_ptr<interfaces::state::IPChristmasTreeItem> RoomItemModel::christmasTreeProperties() const {
    return nullptr;
}
std::shared_ptr<interfaces::state::IPSeedlingItem> RoomItemModel::seedlingItemProperties() const { return nullptr; }
std::shared_ptr<interfaces::state::IPSaplingItem> RoomItemModel::saplingItemProperties() const { return nullptr; }
std::shared_ptr<interfaces::state::IPStateItem> RoomItemModel::stateProperties() const { return nullptr; }

void RoomDoorModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) {
    RoomItemModel::setDataFromContainer(entry);
}

}  // namespace services::modelService::models
