#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "services/modelService/abstract/ModelWithId.hpp"
#include "services/modelService/interfaces/IPetModel.hpp"
#include "services/modelService/models/PetClothing.hpp"
#include "services/modelService/models/petRules/PetMood.hpp"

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
    const std::shared_ptr<PetClothing>& clothing() const { return petClothing_; }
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
    // Updates the model from a later record or object of the same id; name,
    // gender, size, size kind, backpack and dates of birth and adoption stay.
    // On a device an active pet's record is also written to the local row.
    void updateOnHttpResponse(const platform::base::Value& pet);
    // Add to a stat, kept within 0 to 100; the first time a stat reaches 100
    // after a record below it, the current pet is synced ("ModelService.sync").
    void incrementHappiness(int32_t delta);
    void incrementHealth(int32_t delta);
    // Each store asks the tip controller whether to tell the member to let
    // the pet sleep (health at every write, the flag when it changes).
    void setHealth(int32_t value);
    void setActive(bool value);
    // Copies the clothing's backpack id.
    void updateBackpackId();
    const std::optional<std::string>& lastActiveDateString() const { return lastActiveDateString_; }
    // The pet's local-store row: userId, petId, petClassId, skeletonId,
    // petName, happiness, health, hunger.
    platform::base::Value toParams() const;

    // The local date and time of a last-active text ("Y-M-D" or
    // "Y-M-D h:m:s", missing time parts 0); none for an empty text or one
    // whose parts are not numbers.
    static std::optional<platform::base::Date> parseLastActiveDate(const std::optional<std::string>& text);

protected:
    // The pet of this record (a legacy object answers false).
    static std::shared_ptr<records::IPPet> petRecordOf(const platform::base::Value& pet);
    int32_t skeletonIdFromCatalogue() const;
    void setClassId(int32_t value);
    void setHappiness(int32_t value);
    void setHunger(int32_t value);
    void setLastActiveDateString(std::optional<std::string> text);
    void rearmSyncs();
    void syncCurrentPet();
    void writeLocalRow() const;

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
    petRules::PetMood mood_;
    mutable staticDataService::interfaces::IPetStaticModelPtr staticModel_;
    bool happinessSyncDone_ = false;
    bool healthSyncDone_ = false;
};

using PetModelPtr = std::shared_ptr<PetModel>;

}  // namespace services::modelService::models
