#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/IPetClothing.hpp"

namespace services::modelService::models {

// What a pet wears: three parallel lists (instance, static and type ids) in
// the order the items were added, the buddy and the backpack id.
class PetClothing : public virtual interfaces::IPetClothing {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::PetClothing";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::vector<int32_t> getClothingIds() const override { return instanceIds_; }
    std::vector<int32_t> getClothingAndBuddyStaticIds() const override;
    std::vector<int32_t> getStaticIds() const override { return staticIds_; }
    const std::vector<int32_t>& getTypeIds() const override { return typeIds_; }
    int32_t petId() const override { return petId_; }
    void setPetId(int32_t value) { petId_ = value; }
    int32_t backpackId() const override { return backpackId_; }
    void setBackpackId(int32_t value) { backpackId_ = value; }
    std::vector<int32_t> getIdsOfTypeIds(const std::vector<int32_t>& typeIds) const override;
    int32_t getStaticIdForTypeId(int32_t typeId) const override;
    int32_t getDescriptorId(int32_t typeId) const override;
    int32_t getGlassesDescriptorId() const override;
    int32_t getHatDescriptorId() const override;
    std::shared_ptr<records::IPPetBuddy> petBuddy() const override { return petBuddy_; }
    void setPetBuddy(std::shared_ptr<records::IPPetBuddy> buddy) { petBuddy_ = std::move(buddy); }
    int32_t buddyId() const override;

    // Items: PItem records or container entries holding them.
    void addItems(const platform::base::Value& items);
    void populateCleanOnAMFResponse(const platform::base::Value& items);
    // Applies the container events of this pet; true when something changed.
    bool updateOnAMFEvents(const platform::base::Value& events);
    // Forgets the buddy.
    void cleanup() { petBuddy_ = nullptr; }

private:
    void addItem(const std::shared_ptr<records::IPItem>& item);
    void removeItem(const std::shared_ptr<records::IPItem>& item);
    // The first row of the type, or -1.
    int32_t rowOfType(int32_t typeId) const;

    int32_t petId_ = -1;
    int32_t backpackId_ = -1;
    std::shared_ptr<records::IPPetBuddy> petBuddy_;
    std::vector<int32_t> instanceIds_;
    std::vector<int32_t> staticIds_;
    std::vector<int32_t> typeIds_;
};

}  // namespace services::modelService::models
