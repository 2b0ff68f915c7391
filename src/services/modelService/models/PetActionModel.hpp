/*
 * Holds one optional animation name, handed over by a setter and read back unchanged, with no
 * check of its content.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/base/Object.hpp"

namespace services::modelService::models {

// The animation name of a pet action to perform.
class PetActionModel : public platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::PetActionModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::optional<std::string>& petActionEventName() const { return petActionEventName_; }
    void setPetActionEventName(std::optional<std::string> name) { petActionEventName_ = std::move(name); }

private:
    // Empty until set; passing nullopt clears it again, which differs from storing an empty text.
    std::optional<std::string> petActionEventName_;
};

}  // namespace services::modelService::models
