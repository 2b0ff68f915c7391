#pragma once
#include <cstdint>
#include <string>

namespace services::styleService {

// A text field shown as a bitmap, drawn again only when its text or colour
// is set through it.
class IBitmapTextField {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.interfaces::IBitmapTextField";
    virtual ~IBitmapTextField() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    virtual void setTextColor(uint32_t color) = 0;
    virtual void destroy() = 0;
};

}  // namespace services::styleService
