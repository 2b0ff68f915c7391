/*
 * Presents a pet placed in a room through the same questions a pet model answers, plus its
 * position there. It joins two sources: the room's container entry and the pet model found for the
 * pet in that entry. Call setDataFromContainer first; before that both are null and the getters
 * give their fallback values.
 */
#pragma once
#include <memory>

#include "services/modelService/abstract/ModelWithId.hpp"
#include "services/modelService/interfaces/IRooms.hpp"

namespace services::modelService::models {

// A pet standing in a room: answers what the pets collection's pet model
// answers at the time of asking.
class RoomPetModel : public abstract::ModelWithId, public virtual interfaces::IRoomPetModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::RoomPetModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The lookup happens only here. A pet that joins the collection later is picked up by calling
    // this again, while changes inside a model already found show through at once.
    void setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry);
    // Null until a lookup succeeds, so callers must check it before use.
    interfaces::IPetModelPtr petModel() const override { return petModel_; }
    std::shared_ptr<records::IPIsoPosition> isoPosition() const override;
    void startSleep() {}

    // -1 marks a value that is unknown for lack of a pet model, which keeps it apart from a real
    // 0; happiness, health, hunger, size and the class and skeleton ids follow the same rule.
    int32_t backpackId() const override { return petModel_ ? petModel_->backpackId() : -1; }
    const std::string& name() const override;
    int32_t happiness() const override { return petModel_ ? petModel_->happiness() : -1; }
    int32_t health() const override { return petModel_ ? petModel_->health() : -1; }
    int32_t hunger() const override { return petModel_ ? petModel_->hunger() : -1; }
    const std::optional<std::string>& adoptionDate() const override;
    const std::optional<std::string>& birthDate() const override;
    std::optional<platform::base::Date> lastActiveDate() const override;
    int32_t size() const override { return petModel_ ? petModel_->size() : -1; }
    const std::string& gender() const override;
    std::optional<std::string> iconUrl() const override;
    staticDataService::interfaces::IPetStaticModelPtr staticModel() const override;
    interfaces::IPetClothingPtr petClothing() const override;
    // Without a pet model the pet counts as not active.
    bool active() const override { return petModel_ && petModel_->active(); }
    int32_t classId() const override { return petModel_ ? petModel_->classId() : -1; }
    int32_t skeletonId() const override { return petModel_ ? petModel_->skeletonId() : -1; }
    std::string petMood() const override;
    const std::string& petSizeType() const override;
    // Unlike the values above, the care values and buddyId fall back to 0, so a 0 here does not
    // tell whether a pet model exists.
    int32_t careMeter() const override { return petModel_ ? petModel_->careMeter() : 0; }
    int32_t careLevel() const override { return petModel_ ? petModel_->careLevel() : 0; }
    const std::string& state() const override;
    interfaces::IEditablePetModelPtr getEditableModel() const override;
    std::string getBubbleType(int32_t roomType) const override;
    std::shared_ptr<records::IPPetBuddy> petBuddy() const override;
    int32_t buddyId() const override { return petModel_ ? petModel_->buddyId() : 0; }
    std::shared_ptr<records::IPPet> pPet() const override;

private:
    // Kept after the lookup because isoPosition reads from it on every call.
    std::shared_ptr<records::IPContainerEntry> entry_;
    interfaces::IPetModelPtr petModel_;
};

}  // namespace services::modelService::models
