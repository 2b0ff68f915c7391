#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Object.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::interfaces {

// What a pet wears: worn items (instance, static and type ids in parallel
// lists), the buddy and the backpack.
class IPetClothing : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IPetClothing";
    virtual std::vector<int32_t> getClothingIds() const = 0;
    virtual std::vector<int32_t> getClothingAndBuddyStaticIds() const = 0;
    virtual std::vector<int32_t> getStaticIds() const = 0;
    // The clothing's own list, not a copy.
    virtual const std::vector<int32_t>& getTypeIds() const = 0;
    virtual int32_t petId() const = 0;
    virtual int32_t backpackId() const = 0;
    virtual std::vector<int32_t> getIdsOfTypeIds(const std::vector<int32_t>& typeIds) const = 0;
    // -1 when nothing of the type is worn.
    virtual int32_t getStaticIdForTypeId(int32_t typeId) const = 0;
    // 0 when nothing of the type is worn.
    virtual int32_t getDescriptorId(int32_t typeId) const = 0;
    virtual int32_t getGlassesDescriptorId() const = 0;
    virtual int32_t getHatDescriptorId() const = 0;
    virtual std::shared_ptr<records::IPPetBuddy> petBuddy() const = 0;
    virtual int32_t buddyId() const = 0;
};

using IPetClothingPtr = std::shared_ptr<IPetClothing>;

}  // namespace services::modelService::interfaces
