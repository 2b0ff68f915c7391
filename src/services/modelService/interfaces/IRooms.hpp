/*
 * Describes rooms, the items, doors and pets placed in them, and the collections that hold the
 * rooms. A caller asks a collection to load a room, looks up the model by id and reads its
 * contents, or registers a listener to hear of changes. Edits go through the separate editable
 * models. Items, doors and pets all derive from IModelWithId, which lets one RoomModelEvent carry
 * any of them in a single list.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.hpp"
#include "platform/reflect/Record.hpp"
#include "services/modelService/interfaces/IEditableModels.hpp"
#include "services/modelService/interfaces/IItemModels.hpp"
#include "services/modelService/interfaces/IModelWithId.hpp"
#include "services/modelService/interfaces/IPetModel.hpp"
#include "services/modelService/interfaces/Records.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPColour.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPSound.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPTileTexture.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPViewLauncher.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/IPIsoItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPInteractiveItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPItemHolderItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPPetHolderItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPBuildableItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPChristmasTreeItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPJackOLanternItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPSaplingItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPSeedlingItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPStateItem.hpp"

namespace services::modelService::events {
// Only declared, because RoomModelEvent.hpp includes this header. The listener type needs just a
// reference to it; code that reads the event must include its header.
class RoomModelEvent;
}

namespace services::modelService::interfaces {

namespace deco = ::utilities::pObjectLibrary::interfaces::amf::decoration;
namespace state = ::utilities::pObjectLibrary::interfaces::amf::object::decoration;

// The six permission flags of a room (own rooms allow everything, visited
// rooms nothing).
class IRoomPermissions : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IRoomPermissions";
    // Overrides must use this exact spelling, or they declare a new method and leave this one
    // pure.
    virtual bool editItemPositiontAllowed() const = 0;
    virtual bool dropIsoItemInRoomAllowed() const = 0;
    virtual bool savePetPositionAllowed() const = 0;
    virtual bool mapAccessAllowed() const = 0;
    virtual bool rideAccessAllowed() const = 0;
    virtual bool panZoomAllowed() const = 0;
};

// An item placed in a room.
class IRoomItemModel : public virtual IItemModel, public virtual IModelWithId {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IRoomItemModel";
    // Both bases declare staticId, so without this redeclaration a call through IRoomItemModel
    // would be ambiguous. It overrides both, and one implementation then serves the two.
    int32_t staticId() const override = 0;
    // The item's own record, while isoPosition describes where this item stands; the two are
    // separate objects.
    virtual std::shared_ptr<records::IPItem> pItem() const = 0;
    virtual std::shared_ptr<records::IPIsoPosition> isoPosition() const = 0;
    // -1 without an iso position.
    virtual int32_t rotation() const = 0;
    // Like the property accessors further down, this gives one group of the item's properties its
    // own type, so callers need not search or cast the raw records.
    virtual std::shared_ptr<deco::isoItem::IPIsoItem> isoItemProperties() const = 0;
    virtual bool isWallpaper() const = 0;
    virtual bool isFlooring() const = 0;
    virtual std::shared_ptr<deco::IPColour> colourProperty() const = 0;
    virtual std::shared_ptr<deco::IPTileTexture> tileTextureProperty() const = 0;
    virtual std::shared_ptr<deco::isoItem::interactiveItem::IPItemHolderItem> itemHolderItemProperty() const = 0;
    virtual std::shared_ptr<deco::IPSound> soundProperty() const = 0;
    virtual std::shared_ptr<deco::isoItem::interactiveItem::IPInteractiveItem> interactiveItemProperty() const = 0;
    virtual std::shared_ptr<deco::IPViewLauncher> viewLauncher() const = 0;
    virtual std::shared_ptr<deco::isoItem::interactiveItem::IPPetHolderItem> holderProperty() const = 0;
    virtual std::shared_ptr<state::IPJackOLanternItem> jackOLanternProperties() const = 0;
    virtual std::shared_ptr<state::IPBuildableItem> buildableItemProperties() const = 0;
    virtual std::shared_ptr<state::IPChristmasTreeItem> christmasTreeProperties() const = 0;
    virtual std::shared_ptr<state::IPSeedlingItem> seedlingItemProperties() const = 0;
    virtual std::shared_ptr<state::IPSaplingItem> saplingItemProperties() const = 0;
    virtual std::shared_ptr<state::IPStateItem> stateProperties() const = 0;
    // Tells apart two placed items of the same kind; this is the value that getItemByInstanceId
    // takes.
    virtual int32_t instanceId() const = 0;
    virtual int32_t descriptorId() const = 0;
};

// A door of a room; its id is the negated destination room id.
class IRoomDoorModel : public virtual IRoomItemModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IRoomDoorModel";
    virtual int32_t skinId() const = 0;
    // The positive form of the door's id: a door to room 42 has the id -42 and answers 42 here.
    // The negation keeps door ids apart from positive item ids in lists that mix both.
    virtual int32_t destinationRoomId() const = 0;
};

// A pet standing in a room: a live view of the pets collection's pet model.
class IRoomPetModel : public virtual IPetModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IRoomPetModel";
    // The pet itself. Because the room pet is also an IPetModel, it can be passed wherever a pet
    // is expected without unwrapping it first.
    virtual IPetModelPtr petModel() const = 0;
    // Belongs to the pet's place in this room, which is why IPetModel has no such method.
    virtual std::shared_ptr<records::IPIsoPosition> isoPosition() const = 0;
};

using IRoomItemModelPtr = std::shared_ptr<IRoomItemModel>;
using IRoomDoorModelPtr = std::shared_ptr<IRoomDoorModel>;
using IRoomPetModelPtr = std::shared_ptr<IRoomPetModel>;

// Called with every notification of a room model, in registration order.
using RoomModelListener = platform::base::Callback<void(const events::RoomModelEvent&)>;

// One room with a model for everything placed in it.
class IRoomModel : public virtual IModelWithId {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IRoomModel";
    // The underlying record as a mutable pointer; changes made through it do not pass through any
    // method of this interface.
    virtual std::shared_ptr<records::IPRoom> room() const = 0;
    virtual int32_t sizeX() const = 0;
    virtual int32_t sizeY() const = 0;
    virtual int32_t zoom() const = 0;
    // The only setter for a room value in this interface. Size, type and name are changed on the
    // editable model instead.
    virtual void setZoom(int32_t value) = 0;
    virtual int32_t roomType() const = 0;
    virtual std::optional<std::string> roomName() const = 0;
    virtual int32_t posX() const = 0;
    virtual int32_t posY() const = 0;
    // The editable for this room, in contrast to IRoomsCollection::getEditableRoomModel, which
    // names no room.
    virtual IEditableRoomModelPtr getEditableModel() const = 0;
    // The room's container entries whose model is of the type, in order.
    virtual std::vector<std::shared_ptr<records::IPContainerEntry>> findObjectByPType(
        const platform::reflect::TypeName& type) const = 0;
    // Takes the item model and the type name of the wanted data, since one container entry can
    // carry data of several types. The result has the general data type, so a caller casts it to
    // the requested one.
    virtual std::shared_ptr<records::IPContainerEntryData> findItemContainerData(
        const IRoomItemModelPtr& item, const platform::reflect::TypeName& requestedType) const = 0;
    virtual std::shared_ptr<records::IPContainerEntryData> findDoorContainerData(
        const IRoomDoorModelPtr& door, const platform::reflect::TypeName& requestedType) const = 0;
    // Copies.
    virtual std::vector<IRoomItemModelPtr> items() const = 0;
    // The vector is a copy but its elements are shared, so removing an entry leaves the room alone
    // while the door objects remain the room's own.
    virtual std::vector<IRoomDoorModelPtr> doors() const = 0;
    // A copy, or none while the room was never built.
    virtual std::optional<std::vector<IRoomPetModelPtr>> pets() const = 0;
    virtual IRoomItemModelPtr getItemByInstanceId(int32_t instanceId) const = 0;
    virtual IRoomPetModelPtr getPetByInstanceId(int32_t instanceId) const = 0;
    // Pass the destination room id itself, not the door's id: for the door with id -42 the
    // argument is 42.
    virtual IRoomDoorModelPtr getDoorByDestinationRoomId(int32_t destinationRoomId) const = 0;
    virtual IRoomItemModelPtr wallpaper() const = 0;
    virtual IRoomItemModelPtr flooring() const = 0;
    virtual std::shared_ptr<IRoomPermissions> roomPermissions() const = 0;
    // Listeners are called in the order of registration, so one that relies on another's work has
    // to be registered after it.
    virtual void listenToRoomModelEvents(const RoomModelListener& listener) = 0;
    // Takes the listener again, so a caller that wants to stop later has to keep the one it
    // registered.
    virtual void stopListeningToRoomModelEvents(const RoomModelListener& listener) = 0;
};

using IRoomModelPtr = std::shared_ptr<IRoomModel>;

// The member's own rooms, or the rooms of a visited house.
class IRoomsCollection : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IRoomsCollection";
    // "RoomService.load" with no room: the room the member is in.
    virtual void getCurrentRoomData() = 0;
    // Returns nothing: the room does not come back from this call, and getItemById is the way to
    // read it once it is in the collection.
    virtual void requestRoomData(int32_t roomId) = 0;
    virtual IRoomModelPtr getItemById(int32_t id) const = 0;
    virtual int32_t size() const = 0;
    virtual bool isEmpty() const = 0;
    // Takes a list of room ids and answers the models in a new vector, whose elements are shared
    // with other holders.
    virtual std::vector<IRoomModelPtr> getItemsByIds(const std::vector<int32_t>& ids) const = 0;
    virtual std::vector<IRoomModelPtr> getRoomList() const = 0;
    // Answers a bare room record, while getEditableRoomModel answers an object with setters and
    // add methods that builds its record at the end.
    virtual std::shared_ptr<records::IPRoom> getBlankDataObject() const = 0;
    virtual IEditableRoomModelPtr getEditableRoomModel() const = 0;
    virtual void removeCurrentRoom() = 0;
    // The room with the given id is the one that stays, so pass the id of the room being shown; a
    // wrong id would drop that room from the cache.
    virtual void clearRoomCacheExceptActiveRoom(int32_t activeRoomId) = 0;
};

using IRoomsCollectionPtr = std::shared_ptr<IRoomsCollection>;

}  // namespace services::modelService::interfaces
