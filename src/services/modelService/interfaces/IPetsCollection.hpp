#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Object.hpp"
#include "services/modelService/interfaces/IPetModel.hpp"

namespace services::modelService::interfaces {

// The member's pets and the current pet.
class IPetsCollection : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IPetsCollection";
    virtual IPetModelPtr currentPet() const = 0;
    virtual IPetModelPtr getItemById(int32_t id) const = 0;
    virtual IPetModelPtr getItemAt(int32_t index) const = 0;
    virtual int32_t size() const = 0;
    virtual bool isEmpty() const = 0;
    virtual std::vector<IPetModelPtr> getItems(int32_t startIndex = 0, int32_t length = 10) const = 0;
    virtual std::vector<IPetModelPtr> getItemsByIds(const std::vector<int32_t>& ids) const = 0;
    virtual bool haveAllPets() const = 0;
    virtual void setHaveAllPets(bool value) = 0;
    virtual int32_t petPageCount() const = 0;
    // Stored cut to a whole number.
    virtual void setPetPageCount(double value) = 0;
    // Asks the server for one page of pets ("PetService.getPets").
    virtual void getPagedPets(int32_t pageSize, int32_t pageIndex) = 0;
};

}  // namespace services::modelService::interfaces
