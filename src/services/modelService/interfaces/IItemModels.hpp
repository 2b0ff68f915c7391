#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/Records.hpp"
#include "services/staticDataService/interfaces/IItemStaticModel.hpp"

namespace services::modelService::interfaces {

// One item of the world by its static (catalogue) id.
class IItemModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IItemModel";
    virtual staticDataService::interfaces::IItemStaticModelPtr staticModel() const = 0;
    virtual std::optional<std::string> iconUrl() const = 0;
    // "" without a catalogue entry.
    virtual std::string name() const = 0;
    // A new empty object on every call.
    virtual platform::base::Value pPet() const = 0;
    // -1 without a catalogue entry.
    virtual int32_t typeId() const = 0;
    virtual std::optional<std::string> itemUrl() const = 0;
    // 0 without a catalogue entry.
    virtual int32_t value() const = 0;
    virtual int32_t staticId() const = 0;
};

// A server medallion record joined with its catalogue descriptor.
class IMedallionModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IMedallionModel";
    virtual std::shared_ptr<records::IPMedallion> medallion() const = 0;
    virtual std::shared_ptr<records::IPMedallionDescriptor> medallionDescriptor() const = 0;
    virtual int32_t descriptorId() const = 0;
    virtual int32_t quantity() const = 0;
    virtual bool isWildMedallion() const = 0;
    virtual void setQuantity(int32_t value) = 0;
};

// A dock entry: an item with how many the member holds (less pending drops).
class IDockItemModel : public virtual IItemModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IDockItemModel";
    // The available quantity: total less pending.
    virtual int32_t quantity() const = 0;
    virtual std::shared_ptr<IMedallionModel> medallionModel() const = 0;
};

using IItemModelPtr = std::shared_ptr<IItemModel>;
using IDockItemModelPtr = std::shared_ptr<IDockItemModel>;
using IMedallionModelPtr = std::shared_ptr<IMedallionModel>;

}  // namespace services::modelService::interfaces
