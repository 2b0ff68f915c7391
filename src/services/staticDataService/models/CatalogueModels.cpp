/*
 * Looks up catalogue entries by id and an item's decorating records by the end of their key.
 * Lookups that find nothing give null.
 */
#include "services/staticDataService/models/CatalogueModels.hpp"

namespace services::staticDataService::models {

namespace {
// The last dot-separated part of a dictionary key.
std::string_view lastSegment(std::string_view key) {
    auto dot = key.rfind('.');
    // "IPIsoItem.IPInteractiveItem" gives "IPInteractiveItem"; a key without a dot is returned
    // whole.
    return dot == std::string_view::npos ? key : key.substr(dot + 1);
}
}  // namespace

std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> ItemStaticModel::getDecoratedProperty(
    const std::string& interfaceName) const {
    // Records are searched in the order they were added, so if two keys end in the same name the
    // earlier one is returned.
    for (const auto& [key, property] : properties_)
        if (lastSegment(key) == interfaceName) return property;
    return nullptr;
}

void ItemStaticModel::addDecoratedProperty(
    std::string dictionaryKey, std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> property) {
    // The full key is compared here, not its last part. A repeated key replaces its record in
    // place and keeps its position in the search order.
    for (auto& [key, held] : properties_)
        if (key == dictionaryKey) {
            held = std::move(property);
            return;
        }
    properties_.emplace_back(std::move(dictionaryKey), std::move(property));
}

interfaces::IItemStaticModelPtr Catalogue::item(int32_t id) const {
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}
interfaces::IPetStaticModelPtr Catalogue::pet(int32_t id) const {
    auto it = pets.find(id);
    return it == pets.end() ? nullptr : it->second;
}
MedallionDescriptorPtr Catalogue::medallion(int32_t id) const {
    auto it = medallions.find(id);
    return it == medallions.end() ? nullptr : it->second;
}

}  // namespace services::staticDataService::models
