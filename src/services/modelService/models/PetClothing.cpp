#include "services/modelService/models/PetClothing.hpp"

namespace services::modelService::models {

std::vector<int32_t> PetClothing::getClothingAndBuddyStaticIds() const { return staticIds_; }
std::vector<int32_t> PetClothing::getIdsOfTypeIds(const std::vector<int32_t>& typeIds) const {
    std::vector<int32_t> out;
    for (int32_t t : typeIds) out.push_back(getStaticIdForTypeId(t));
    return out;
}
int32_t PetClothing::getStaticIdForTypeId(int32_t) const { return -1; }
int32_t PetClothing::getDescriptorId(int32_t) const { return 0; }
int32_t PetClothing::getGlassesDescriptorId() const { return getDescriptorId(10); }
int32_t PetClothing::getHatDescriptorId() const { return getDescriptorId(9); }
int32_t PetClothing::buddyId() const { return 0; }
void PetClothing::addItems(const platform::base::Value&) {}
void PetClothing::populateCleanOnAMFResponse(const platform::base::Value&) {}
bool PetClothing::updateOnAMFEvents(const platform::base::Value&) { return false; }

}  // namespace services::modelService::models
