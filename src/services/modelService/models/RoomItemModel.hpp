/*
 * Declares the model of a placed item and the door built on it. The virtual setDataFromContainer
 * is the one way in: it stores ids and position, and until it has run the getters give zero ids
 * and null records. The door overrides both the filling and id(), so code holding a door as a room
 * item still gets the door's id.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "services/modelService/interfaces/IRooms.hpp"
#include "services/modelService/models/ItemModel.hpp"

namespace services::modelService::models {

// An item placed in a room: its iso position, its catalogue (decorating)
// properties and its item-state records.
class RoomItemModel : public ItemModel, public virtual interfaces::IRoomItemModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::RoomItemModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) override;
    int32_t id() const override { return instanceId_; }
    // staticId_ is inherited, not declared here; descriptorId() returns the same value, so for a
    // filled door both give the skin id.
    int32_t staticId() const override { return staticId_; }
    // True even before filling, so it does not tell whether staticId() holds a real id yet.
    bool hasStaticId() const override { return true; }
    std::shared_ptr<records::IPItem> pItem() const override { return pItem_; }
    std::shared_ptr<records::IPIsoPosition> isoPosition() const override { return isoPosition_; }
    int32_t rotation() const override;
    std::shared_ptr<interfaces::deco::isoItem::IPIsoItem> isoItemProperties() const override;
    bool isWallpaper() const override;
    bool isFlooring() const override;
    std::shared_ptr<interfaces::deco::IPColour> colourProperty() const override;
    std::shared_ptr<interfaces::deco::IPTileTexture> tileTextureProperty() const override;
    std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPItemHolderItem> itemHolderItemProperty() const override;
    std::shared_ptr<interfaces::deco::IPSound> soundProperty() const override;
    std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPInteractiveItem> interactiveItemProperty() const override;
    std::shared_ptr<interfaces::deco::IPViewLauncher> viewLauncher() const override;
    std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPPetHolderItem> holderProperty() const override;
    std::shared_ptr<interfaces::state::IPJackOLanternItem> jackOLanternProperties() const override;
    std::shared_ptr<interfaces::state::IPBuildableItem> buildableItemProperties() const override;
    std::shared_ptr<interfaces::state::IPChristmasTreeItem> christmasTreeProperties() const override;
    std::shared_ptr<interfaces::state::IPSeedlingItem> seedlingItemProperties() const override;
    std::shared_ptr<interfaces::state::IPSaplingItem> saplingItemProperties() const override;
    std::shared_ptr<interfaces::state::IPStateItem> stateProperties() const override;
    // Equals id() for a plain item. A door overrides id() alone, so there the two can differ.
    int32_t instanceId() const override { return instanceId_; }
    int32_t descriptorId() const override { return staticId_; }

protected:
    // Both templates are defined in RoomItemModel.cpp, so a call from another source file fails to
    // link unless that file instantiates the type needed.
    template <class T>
    std::shared_ptr<T> decorated(const char* name) const;
    bool hasDecorated(const char* name) const;
    template <class T>
    std::shared_ptr<T> entryState(const platform::reflect::TypeName& type) const;

    std::shared_ptr<records::IPItem> pItem_;
    std::shared_ptr<records::IPIsoPosition> isoPosition_;
    int32_t instanceId_ = 0;
};

// A door of a room: its id is the negated destination room id, its static id
// the skin's.
class RoomDoorModel : public RoomItemModel, public virtual interfaces::IRoomDoorModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::RoomDoorModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) override;
    // A door to room 42 has the id -42. With positive room and instance ids, doors and items in
    // one room cannot share an id, but two doors to the same room do.
    int32_t id() const override { return -destinationRoomId_; }
    int32_t skinId() const override { return skinId_; }
    int32_t destinationRoomId() const override { return destinationRoomId_; }

private:
    int32_t skinId_ = 0;
    // While this is 0, before a door entry has been read, id() is 0 as well.
    int32_t destinationRoomId_ = 0;
};

}  // namespace services::modelService::models
