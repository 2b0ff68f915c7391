#pragma once
#include <cstdint>

#include "platform/base/Object.hpp"

namespace services::modelService::interfaces {

// A model with a server identity and a catalogue identity (-1 while unset).
class IModelWithId : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IModelWithId";
    virtual int32_t id() const = 0;
    virtual bool hasStaticId() const = 0;
    virtual int32_t staticId() const = 0;
};

}  // namespace services::modelService::interfaces
