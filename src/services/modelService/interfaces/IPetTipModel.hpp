/*
 * Holds the text and icon of one tip, each of which can be read and replaced on its own.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Object.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::interfaces {

// A pet tip: its text and, optionally, an icon.
class IPetTipModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IPetTipModel";
    // No value and an empty string are different states; the reference follows later calls of
    // setText.
    virtual const std::optional<std::string>& text() const = 0;
    virtual void setText(std::optional<std::string> value) = 0;
    virtual std::shared_ptr<records::IPIcon> icon() const = 0;
    virtual void setIcon(std::shared_ptr<records::IPIcon> value) = 0;
};

}  // namespace services::modelService::interfaces
