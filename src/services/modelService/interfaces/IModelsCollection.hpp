#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Object.hpp"

namespace services::modelService::interfaces {

// A generic collection contract; no collection implements it (the
// collections offer their own forms of these operations).
class IModelsCollection : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IModelsCollection";
    virtual int32_t size() const = 0;
    virtual bool contains(const std::shared_ptr<platform::base::Object>& item) const = 0;
    virtual bool equals(const std::shared_ptr<platform::base::Object>& other) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual bool isEmpty() const = 0;
    virtual std::vector<std::shared_ptr<platform::base::Object>> toArray() const = 0;
};

}  // namespace services::modelService::interfaces
