/*
 * Declares the writable counterparts of the world's items, pets, doors, rooms and views. A caller
 * gets an editable, changes it through the setters, adds placements, and then calls toAMFObject to
 * obtain the record to send. Rooms and views act as parents: their add methods answer the child
 * editable, which the caller goes on to fill in. Virtual inheritance keeps a single IEditableModel
 * and Object base in a class that combines several of these interfaces.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Object.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::interfaces {

// Only declared here, because IPetModel.hpp includes this header and including it back would form
// a cycle. A shared_ptr to an incomplete type is enough for these signatures.
class IItemModel;
class IPetModel;

// A model that builds the records the world model sends: a container entry
// whose model is the record of its kind and whose placement list is the
// editable's own (shared, not copied).
class IEditableModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IEditableModel";
    // The placement list is shared with the entry, so a position added to the editable later also
    // shows up in an entry built earlier.
    virtual std::shared_ptr<records::IPContainerEntry> toAMFObject() = 0;
    // Appends the given record (or a new blank one) and answers it.
    virtual std::shared_ptr<records::IPIsoPosition> addIsoPosition(
        std::shared_ptr<records::IPIsoPosition> position = nullptr) = 0;
    // The 2D counterpart of addIsoPosition. Default arguments of a virtual method are taken from
    // the static type of the call, so an override should repeat the same null default.
    virtual std::shared_ptr<records::IP2dPosition> add2dPosition(
        std::shared_ptr<records::IP2dPosition> position = nullptr) = 0;
};

class IEditableItemModel : public virtual IEditableModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IEditableItemModel";
    virtual int32_t instanceId() const = 0;
    // The instance id tells one placed item from another, while the static id names its catalogue
    // entry; two chairs of one kind share the second but not the first.
    virtual void setInstanceId(int32_t value) = 0;
    virtual int32_t staticId() const = 0;
    virtual void setStaticId(int32_t value) = 0;
};

// Its nine getter and setter pairs, from id to pomarlySize, are the nine fields that
// toAMFObjectNoPContainer writes into a bare record.
class IEditablePetModel : public virtual IEditableModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IEditablePetModel";
    virtual int32_t id() const = 0;
    virtual void setId(int32_t value) = 0;
    virtual int32_t descriptorId() const = 0;
    virtual void setDescriptorId(int32_t value) = 0;
    // May hold no value, unlike IPetModel::name, which always answers a string. The reference
    // points into the editable, so copy it before calling setName if the old name is still needed.
    virtual const std::optional<std::string>& name() const = 0;
    virtual void setName(std::optional<std::string> value) = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool value) = 0;
    virtual int32_t health() const = 0;
    virtual void setHealth(int32_t value) = 0;
    virtual int32_t happiness() const = 0;
    virtual void setHappiness(int32_t value) = 0;
    virtual int32_t hunger() const = 0;
    virtual void setHunger(int32_t value) = 0;
    virtual const std::optional<std::string>& adoptionDate() const = 0;
    virtual void setAdoptionDate(std::optional<std::string> value) = 0;
    virtual int32_t pomarlySize() const = 0;
    virtual void setPomarlySize(int32_t value) = 0;
    // A bare pet record with the nine fields, outside any container entry.
    virtual std::shared_ptr<records::IPPet> toAMFObjectNoPContainer() = 0;
};

class IEditableRoomDoorModel : public virtual IEditableModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IEditableRoomDoorModel";
    virtual int32_t skin() const = 0;
    virtual void setSkin(int32_t value) = 0;
    // A plain room id. The negated form is used only as the id of the read-side door model.
    virtual int32_t destinationRoomId() const = 0;
    virtual void setDestinationRoomId(int32_t value) = 0;
};

class IEditableRoomModel : public virtual IEditableModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IEditableRoomModel";
    // With a base model the new child is made from an existing item; the null default asks for one
    // without a base. The answer is the editable to fill in before the room's record is built.
    virtual std::shared_ptr<IEditableItemModel> addItem(std::shared_ptr<IItemModel> baseModel = nullptr) = 0;
    virtual std::shared_ptr<IEditableRoomDoorModel> addDoor() = 0;
    // Takes any pet of the member as its base, while addCurrentPet chooses the pet itself and so
    // needs no argument.
    virtual std::shared_ptr<IEditablePetModel> addPet(std::shared_ptr<IPetModel> baseModel = nullptr) = 0;
    // The current pet's editable copy, or null without a current pet.
    virtual std::shared_ptr<IEditablePetModel> addCurrentPet() = 0;
    virtual int32_t id() const = 0;
    virtual void setId(int32_t value) = 0;
    virtual int32_t roomType() const = 0;
    virtual void setRoomType(int32_t value) = 0;
    virtual int32_t sizeX() const = 0;
    virtual void setSizeX(int32_t value) = 0;
    virtual int32_t sizeY() const = 0;
    virtual void setSizeY(int32_t value) = 0;
    virtual const std::optional<std::string>& roomName() const = 0;
    virtual void setRoomName(std::optional<std::string> value) = 0;
    virtual int32_t zoom() const = 0;
    virtual void setZoom(int32_t value) = 0;
};

class IEditableViewModel : public virtual IEditableModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IEditableViewModel";
    virtual int32_t id() const = 0;
    virtual void setId(int32_t value) = 0;
    virtual int32_t descriptorId() const = 0;
    virtual void setDescriptorId(int32_t value) = 0;
    virtual bool locked() const = 0;
    virtual void setLocked(bool value) = 0;
    // Items are the only children a view takes; doors and pets can be added only to a room.
    virtual std::shared_ptr<IEditableItemModel> addItem(std::shared_ptr<IItemModel> baseModel = nullptr) = 0;
};

using IEditableModelPtr = std::shared_ptr<IEditableModel>;
using IEditableItemModelPtr = std::shared_ptr<IEditableItemModel>;
using IEditablePetModelPtr = std::shared_ptr<IEditablePetModel>;
using IEditableRoomModelPtr = std::shared_ptr<IEditableRoomModel>;
using IEditableViewModelPtr = std::shared_ptr<IEditableViewModel>;

}  // namespace services::modelService::interfaces
