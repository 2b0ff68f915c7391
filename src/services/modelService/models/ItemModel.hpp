#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/modelService/abstract/ICollectionItem.hpp"
#include "services/modelService/interfaces/IItemModels.hpp"

namespace services::modelService::models {

// One item of the world by its static id; name, type and value come from the
// catalogue entry, fetched on first need and then kept.
class ItemModel : public virtual interfaces::IItemModel, public virtual abstract::ICollectionItem {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::ItemModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    int32_t id() const override { return staticId_; }
    staticDataService::interfaces::IItemStaticModelPtr staticModel() const override;
    std::optional<std::string> iconUrl() const override;
    std::string name() const override;
    platform::base::Value pPet() const override { return platform::base::Value::object(); }
    int32_t typeId() const override;
    std::optional<std::string> itemUrl() const override;
    int32_t value() const override;
    int32_t staticId() const override { return staticId_; }
    virtual void setStaticId(int32_t value) { staticId_ = value; }
    virtual void setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) { containerEntry_ = entry; }
    const std::shared_ptr<records::IPContainerEntry>& containerEntry() const { return containerEntry_; }
    platform::base::Array getItemsAndClear() override { return {}; }
    // The static id of a loose object: descriptorId, else class, else staticId.
    static int32_t getStaticIdFromAnyData(const platform::base::Value& data);

protected:
    int32_t staticId_ = 0;
    mutable staticDataService::interfaces::IItemStaticModelPtr staticModel_;
    std::shared_ptr<records::IPContainerEntry> containerEntry_;
};

}  // namespace services::modelService::models
