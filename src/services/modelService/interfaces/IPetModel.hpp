/*
 * Presents a pet read-only: its condition, its looks, its clothing and its catalogue entry. There
 * are no setters; to change a pet, a caller takes getEditableModel, edits that object and hands it
 * on, for example to IModelService::performSync. The id and the static id come from IModelWithId,
 * so a pet can be handled together with the items and doors of a room.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/IEditableModels.hpp"
#include "services/modelService/interfaces/IModelWithId.hpp"
#include "services/modelService/interfaces/IPetClothing.hpp"
#include "services/modelService/interfaces/Records.hpp"
#include "services/staticDataService/interfaces/IPetStaticModel.hpp"

namespace services::modelService::interfaces {

// One of the member's pets as the rest of the client reads it.
class IPetModel : public virtual IModelWithId {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IPetModel";
    virtual int32_t backpackId() const = 0;
    // Returned by reference into the model, like gender, state and petSizeType, so copy the text
    // if it must outlive the model.
    virtual const std::string& name() const = 0;
    virtual int32_t happiness() const = 0;
    virtual int32_t health() const = 0;
    virtual int32_t hunger() const = 0;
    // Dates of adoption and birth are optional text, whereas lastActiveDate answers a Date value.
    virtual const std::optional<std::string>& adoptionDate() const = 0;
    virtual const std::optional<std::string>& birthDate() const = 0;
    // A local date and time, none without a last-active text.
    virtual std::optional<platform::base::Date> lastActiveDate() const = 0;
    virtual int32_t size() const = 0;
    virtual const std::string& gender() const = 0;
    virtual std::optional<std::string> iconUrl() const = 0;
    virtual staticDataService::interfaces::IPetStaticModelPtr staticModel() const = 0;
    virtual IPetClothingPtr petClothing() const = 0;
    virtual bool active() const = 0;
    virtual int32_t classId() const = 0;
    virtual int32_t skeletonId() const = 0;
    virtual std::string petMood() const = 0;
    virtual const std::string& petSizeType() const = 0;
    virtual int32_t careMeter() const = 0;
    virtual int32_t careLevel() const = 0;
    virtual const std::string& state() const = 0;
    virtual IEditablePetModelPtr getEditableModel() const = 0;
    // Takes the numeric room type, as IRoomModel::roomType returns it.
    virtual std::string getBubbleType(int32_t roomType) const = 0;
    virtual std::shared_ptr<records::IPPetBuddy> petBuddy() const = 0;
    virtual int32_t buddyId() const = 0;
    // The record is not const, so writing through this pointer bypasses the read-only interface.
    virtual std::shared_ptr<records::IPPet> pPet() const = 0;
};

using IPetModelPtr = std::shared_ptr<IPetModel>;

}  // namespace services::modelService::interfaces
