#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Object.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace services::staticDataService::interfaces {

// The catalogue entry of an item.
class IItemStaticModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService.interfaces::IItemStaticModel";
    virtual std::string name() const = 0;
    virtual int32_t typeId() const = 0;
    virtual int32_t value() const = 0;
    // The decorating record whose dictionary key ends in the interface name
    // ("IPIsoItem", "IPInteractiveItem", …), or null.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> getDecoratedProperty(
        const std::string& interfaceName) const = 0;
};

using IItemStaticModelPtr = std::shared_ptr<IItemStaticModel>;

}  // namespace services::staticDataService::interfaces
