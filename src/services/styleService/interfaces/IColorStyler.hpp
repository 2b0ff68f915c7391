/*
 * Sets out the calls that recolour a display object in place and that read or replace two current
 * colour schemes. The colorize calls take the object by reference, so it must exist, and the
 * colours as a shared scheme or, for colorizeObject, as one plain number. Each of the two schemes
 * has a setter and a getter, while the preview calls only set.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/display/DisplayObject.hpp"
#include "services/styleService/interfaces/IColorSchemes.hpp"

namespace services::styleService {

// Recolours editor-drawn skins and keeps the foreground and background
// schemes, with preview and confirmation.
class IColorStyler : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.interfaces::IColorStyler";
    using DisplayList = std::vector<platform::display::DisplayObjectPtr>;  // accepted, not used

    // Default arguments of a virtual call come from the type it is made through, so an override
    // does not inherit these for callers that hold the concrete class.
    virtual void colorizeButton(platform::display::DisplayObject& button, const ColorSchemePtr& scheme,
                                const ColorSchemePtr& disabledScheme = nullptr, const DisplayList& list = {}) = 0;
    virtual void colorizeSkin(platform::display::DisplayObject& object, const ColorSchemePtr& scheme,
                              const DisplayList& list = {}) = 0;
    virtual void colorizeObject(platform::display::DisplayObject& object, uint32_t color,
                                const DisplayList& list = {}) = 0;
    virtual void setForegroundScheme(const ColorSchemePtr& scheme) = 0;
    virtual ColorSchemePtr foregroundScheme() const = 0;
    virtual void setBackgroundScheme(const ColorSchemePtr& scheme) = 0;
    virtual ColorSchemePtr backgroundScheme() const = 0;
    virtual IColorSchemes* colorSchemes() const = 0;
    virtual void setBackGroundScreenPreview(const ColorSchemePtr& scheme) = 0;
    virtual void setForeGroundScreenPreview(const ColorSchemePtr& scheme) = 0;
    virtual void setConfirmColorChange(bool confirm) = 0;
    virtual void setDockColorsOnLoad(int backgroundId = 0, int foregroundId = 1) = 0;
};

}  // namespace services::styleService
