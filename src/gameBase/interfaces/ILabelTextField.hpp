#pragma once
#include <cstdint>
#include <string>

namespace gameBase::interfaces {

// A label that a count-down writes into.
class ILabelTextField {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase.interfaces::ILabelTextField";
    virtual ~ILabelTextField() = default;
    // Recolours the label's text (0xRRGGBB).
    virtual void setColor(int32_t color) = 0;
    // Shows the text; a label that shows one value may disregard the id.
    virtual void setValue(const std::string& bindableId, const std::string& text) = 0;
};

}  // namespace gameBase::interfaces
