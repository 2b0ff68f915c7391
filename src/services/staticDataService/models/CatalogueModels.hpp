/*
 * Holds the catalogue in memory: item and pet entries, and three maps that file items, pets and
 * medallions by id. The entries have no setters for their basic values, though items can gain
 * decorating records later. Small views wrap a catalogue by pointer and offer each map through its
 * read-only interface, so callers outside the service need not see the maps. StaticDataService
 * fills the catalogue and hands out the views.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/staticDataService/interfaces/IStaticDataService.hpp"

namespace services::staticDataService::models {

// A catalogue item: its name, type and value and its decorating records,
// each filed under its dictionary key ("IPIsoItem.IPInteractiveItem", …).
class ItemStaticModel : public virtual interfaces::IItemStaticModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService.models::ItemStaticModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    ItemStaticModel(int32_t descriptorId, std::string name, int32_t typeId, int32_t value)
        : descriptorId_(descriptorId), name_(std::move(name)), typeId_(typeId), value_(value) {}
    // Not part of IItemStaticModel, so it can be read only through the concrete type.
    int32_t descriptorId() const { return descriptorId_; }
    std::string name() const override { return name_; }
    int32_t typeId() const override { return typeId_; }
    int32_t value() const override { return value_; }
    // The property whose key's last dot-segment is the name; null when none.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> getDecoratedProperty(
        const std::string& interfaceName) const override;
    // Adding under a key already held replaces that record; a new key goes to the end.
    void addDecoratedProperty(std::string dictionaryKey,
                              std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> property);

private:
    int32_t descriptorId_;
    std::string name_;
    int32_t typeId_;
    int32_t value_;
    // A list rather than a map, because its order decides which record getDecoratedProperty
    // returns when several keys end in the same name.
    std::vector<std::pair<std::string, std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject>>>
        properties_;
};

// A catalogue kind of pet.
class PetStaticModel : public virtual interfaces::IPetStaticModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService.models::PetStaticModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The interval is stored as given, without a check of its shape, so readers must allow for
    // null and missing levels.
    PetStaticModel(int32_t classId, int32_t skeletonId, int32_t petSpeciesId, bool waterPet,
                   platform::base::Value adjustmentInterval)
        : classId_(classId),
          skeletonId_(skeletonId),
          petSpeciesId_(petSpeciesId),
          waterPet_(waterPet),
          adjustmentInterval_(std::move(adjustmentInterval)) {}
    int32_t classId() const { return classId_; }
    int32_t skeletonId() const override { return skeletonId_; }
    int32_t petSpeciesId() const override { return petSpeciesId_; }
    bool isWaterPet() const override { return waterPet_; }
    platform::base::Value adjustmentInterval() const override { return adjustmentInterval_; }

private:
    int32_t classId_;
    int32_t skeletonId_;
    int32_t petSpeciesId_;
    bool waterPet_;
    platform::base::Value adjustmentInterval_;
};

using MedallionDescriptorPtr =
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPMedallionDescriptor>;

// The entries held, by id.
class Catalogue {
public:
    // The maps are public and can be changed directly. An entry taken out of a map lives on for
    // callers that still hold its shared pointer.
    std::unordered_map<int32_t, std::shared_ptr<ItemStaticModel>> items;
    std::unordered_map<int32_t, std::shared_ptr<PetStaticModel>> pets;
    std::unordered_map<int32_t, MedallionDescriptorPtr> medallions;

    // Returns the entry as its interface, sharing ownership with the map; an unknown id gives null
    // and adds nothing to the map.
    interfaces::IItemStaticModelPtr item(int32_t id) const;
    interfaces::IPetStaticModelPtr pet(int32_t id) const;
    MedallionDescriptorPtr medallion(int32_t id) const;
    // Tests only that the id is filed. The service uses these three checks to decide whether a
    // request still lacks entries.
    bool hasItem(int32_t id) const { return items.count(id) != 0; }
    bool hasPet(int32_t id) const { return pets.count(id) != 0; }
    bool hasMedallion(int32_t id) const { return medallions.count(id) != 0; }
};

// The three description views over one catalogue (each answers getItemById).
struct ItemsView : interfaces::IItemsDescription {
    // Not owned: the catalogue must outlive the view. Lookups go to it directly, so entries added
    // later are seen without renewing the view.
    const Catalogue* catalogue;
    explicit ItemsView(const Catalogue* c) : catalogue(c) {}
    interfaces::IItemStaticModelPtr getItemById(int32_t id) const override { return catalogue->item(id); }
};
// Answers null for an unknown class id. With no pets at all, the service's getPetsDescription
// gives a null view instead, so callers have two cases to check.
struct PetsView : interfaces::IPetsDescription {
    const Catalogue* catalogue;
    explicit PetsView(const Catalogue* c) : catalogue(c) {}
    interfaces::IPetStaticModelPtr getItemById(int32_t id) const override { return catalogue->pet(id); }
};
// Works like the item view, but hands out the medallion descriptor interface itself, since the map
// already holds that type.
struct MedallionsView : interfaces::IMedallionsDescription {
    const Catalogue* catalogue;
    explicit MedallionsView(const Catalogue* c) : catalogue(c) {}
    MedallionDescriptorPtr getItemById(int32_t id) const override { return catalogue->medallion(id); }
};

}  // namespace services::staticDataService::models
