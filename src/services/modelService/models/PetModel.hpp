#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "services/modelService/abstract/ModelWithId.hpp"
#include "services/modelService/interfaces/IPetModel.hpp"
#include "services/modelService/models/PetClothing.hpp"

namespace services::modelService::models {

// One of the member's pets: stats, dates, size kind, mood and worn items; on
// a device the active pet is written to the local store.
class PetModel : public abstract::ModelWithId, public virtual interfaces::IPetModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::PetModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    PetModel();
    ~PetModel() override;

    // Pet models are never taken back by a pool.
    bool returnsToPool() const override { return false; }

    int32_t backpackId() const override { return backpackId_; }
    const std::string& name() const override { return name_; }
    int32_t happiness() const override { return happiness_; }
    int32_t health() const override { return health_; }
    int32_t hunger() const override { return hunger_; }
    const std::optional<std::string>& adoptionDate() const override { return adoptionDate_; }
    const std::optional<std::string>& birthDate() const override { return birthDate_; }
    std::optional<platform::base::Date> lastActiveDate() const override { return lastActiveDate_; }
    int32_t size() const override { return size_; }
    const std::string& gender() const override { return gender_; }
    std::optional<std::string> iconUrl() const override;
    staticDataService::interfaces::IPetStaticModelPtr staticModel() const override;
    interfaces::IPetClothingPtr petClothing() const override { return petClothing_; }
    bool active() const override { return active_; }
    int32_t classId() const override { return classId_; }
    int32_t skeletonId() const override { return skeletonId_; }
    std::string petMood() const override;
    const std::string& petSizeType() const override { return petSizeType_; }
    int32_t careMeter() const override { return careMeter_; }
    int32_t careLevel() const override { return careLevel_; }
    const std::string& state() const override { return state_; }
    interfaces::IEditablePetModelPtr getEditableModel() const override;
    std::string getBubbleType(int32_t roomType) const override;
    std::shared_ptr<records::IPPetBuddy> petBuddy() const override;
    void setPetBuddy(std::shared_ptr<records::IPPetBuddy> buddy);
    int32_t buddyId() const override;
    std::shared_ptr<records::IPPet> pPet() const override { return pPet_; }

    // Fills a new model from a pet record (PPet or a local row) or a legacy
    // plain object.
    virtual void setDataFromObject(const platform::base::Value& pet);
    // Updates the model from a later record or object.
    void updateOnHttpResponse(const platform::base::Value& pet);
    void incrementHappiness(int32_t delta);
    void incrementHealth(int32_t delta);
    void setHealth(int32_t value);
    void setActive(bool value);
    // Copies the clothing's backpack id.
    void updateBackpackId();
    const std::optional<std::string>& lastActiveDateString() const { return lastActiveDateString_; }
    // The pet's local-store row: userId, petId, petClassId, skeletonId,
    // petName, happiness, health, hunger.
    platform::base::Value toParams() const;

protected:
    int32_t classId_ = -1;
    std::string name_;
    std::string gender_;
    int32_t happiness_ = -1;
    int32_t health_ = -1;
    int32_t hunger_ = -1;
    int32_t careMeter_ = 0;
    int32_t careLevel_ = 0;
    std::optional<std::string> adoptionDate_;
    std::optional<std::string> birthDate_;
    std::optional<std::string> lastActiveDateString_;
    std::optional<platform::base::Date> lastActiveDate_;
    int32_t size_ = -1;
    int32_t backpackId_ = -1;
    bool active_ = false;
    std::string state_;
    int32_t skeletonId_ = -1;
    std::string petSizeType_ = "POMARLY_PET";
    std::shared_ptr<records::IPPet> pPet_;
    std::shared_ptr<PetClothing> petClothing_;
};

using PetModelPtr = std::shared_ptr<PetModel>;

}  // namespace services::modelService::models
