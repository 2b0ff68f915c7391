#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/modelService/abstract/AbstractCollection.hpp"
#include "services/modelService/interfaces/IPetsCollection.hpp"
#include "services/modelService/models/PetModel.hpp"
#include "services/modelService/models/petRules/PetSleepingController.hpp"

namespace services::modelService::collections {

// The member's pets, the current pet and the paging state of the server's
// pet list.
class PetsCollection : public abstract::AbstractCollection, public virtual interfaces::IPetsCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.collections::PetsCollection";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    PetsCollection();
    ~PetsCollection() override;
    // The collection constructed last.
    static PetsCollection* getInstance();

    interfaces::IPetModelPtr currentPet() const override { return currentPet_; }
    const models::PetModelPtr& currentPetModel() const { return currentPet_; }
    interfaces::IPetModelPtr getItemById(int32_t id) const override;
    interfaces::IPetModelPtr getItemAt(int32_t index) const override;
    int32_t size() const override { return collectionSize(); }
    bool isEmpty() const override { return collectionIsEmpty(); }
    std::vector<interfaces::IPetModelPtr> getItems(int32_t startIndex = 0, int32_t length = 10) const override;
    std::vector<interfaces::IPetModelPtr> getItemsByIds(const std::vector<int32_t>& ids) const override;
    bool haveAllPets() const override { return haveAllPets_; }
    void setHaveAllPets(bool value) override { haveAllPets_ = value; }
    int32_t petPageCount() const override { return petPageCount_; }
    void setPetPageCount(double value) override;
    void getPagedPets(int32_t pageSize, int32_t pageIndex) override;

    // Pet records (PPet or local rows) of an answer.
    void updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPPet>>& pets,
                             bool isEventOnAdoptPetCall = false);
    // Legacy pet objects (plain objects).
    void updateOnHttpResponse(const platform::base::Value& pets, bool isMyPet);
    void updatePetOnAMFEvents(const platform::base::Value& events);
    void updateCurrentPetClothingOnAMFEvents(const platform::base::Value& events);
    void updateCurrentPetClothingOnAMFEventsForFoundPet(const platform::base::Value& events,
                                                        const models::PetModelPtr& petModel);
    void clear(bool ifPoolDisposedItems = false) override;

    models::petRules::PetSleepingController& sleepingController() { return sleepingController_; }

private:
    models::PetModelPtr petModelById(int32_t id) const;
    // The model of the id, made (through the pool) and filled from the
    // record when the collection has none.
    models::PetModelPtr findOrCreate(int32_t id, const platform::base::Value& pet);
    // Makes the model current when the flag is set and it is not; the pet it
    // replaces loses its flag. True when the current pet changed.
    bool choosePet(bool active, int32_t recordId, const models::PetModelPtr& model);
    void sortPets();
    void raise(const char* identifier, const models::PetModelPtr& pet, platform::base::Value petArray = nullptr,
               bool isEventOnAdoptPetCall = false);

    models::PetModelPtr currentPet_;
    bool haveAllPets_ = false;
    int32_t petPageCount_ = 0;
    models::petRules::PetSleepingController sleepingController_;
};

}  // namespace services::modelService::collections
