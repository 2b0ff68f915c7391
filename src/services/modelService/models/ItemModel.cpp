#include "services/modelService/models/ItemModel.hpp"

#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"

namespace services::modelService::models {

// A missing entry is asked for again at the next access: the catalogue may
// have fetched it since.
staticDataService::interfaces::IItemStaticModelPtr ItemModel::staticModel() const {
    if (!staticModel_)
        if (auto* catalogue = ServiceUtilityAccessor::STATICDATA_SERVICE) staticModel_ = catalogue->requestItem(staticId_);
    return staticModel_;
}

std::optional<std::string> ItemModel::iconUrl() const {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    return registry ? registry->setting().ITEM_ICON_URL(staticId_) : std::nullopt;
}

std::optional<std::string> ItemModel::itemUrl() const {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    return registry ? registry->setting().ITEM_URL(staticId_) : std::nullopt;
}

std::string ItemModel::name() const {
    auto entry = staticModel();
    return entry ? entry->name() : std::string();
}

int32_t ItemModel::typeId() const {
    auto entry = staticModel();
    return entry ? entry->typeId() : -1;
}

int32_t ItemModel::value() const {
    auto entry = staticModel();
    return entry ? entry->value() : 0;
}

int32_t ItemModel::getStaticIdFromAnyData(const platform::base::Value& data) {
    // Fields read as whole numbers: numbers cut toward zero, texts read as
    // decimal numbers, anything else (or a text that is no number) 0.
    int32_t descriptorId = data.get("descriptorId").toInt32();
    if (descriptorId != 0) return descriptorId;
    int32_t classId = data.get("class").toInt32();
    if (classId > 0) return classId;
    return data.get("staticId").toInt32();
}

}  // namespace services::modelService::models
