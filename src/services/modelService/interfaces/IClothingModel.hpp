#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Object.hpp"

namespace services::modelService::interfaces {

// A single clothing item (declared; nothing in the world model uses it).
class IClothingModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IClothingModel";
    virtual int32_t id() const = 0;
    virtual int32_t staticId() const = 0;
    virtual int32_t typeId() const = 0;
    virtual std::optional<std::string> url() const = 0;
    virtual std::optional<std::string> iconUrl() const = 0;
};

}  // namespace services::modelService::interfaces
