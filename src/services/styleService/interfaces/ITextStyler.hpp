#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "services/styleService/interfaces/IColorScheme.hpp"

namespace services::styleService {

class DrawnBitmapData;

// Text fields in the brand fonts, text formats, shadows, and display
// objects drawn into bitmaps.
class ITextStyler : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.interfaces::ITextStyler";

    // An empty dynamic field, not selectable and not mouse-enabled, whose
    // text and default format carry these settings; auto-sized from the left
    // (from the right for "right") unless autoSize is false.
    virtual std::shared_ptr<platform::display::TextField> newTextField(
        uint32_t size = 12, uint32_t color = 0x00005B, const std::string& align = "left", uint32_t width = 0,
        bool autoSize = true, bool wordWrap = false, bool bold = false, bool italic = false,
        bool underline = false, const std::string& fontName = "") = 0;
    // Without a format: the field's own, in the font list's MYRIAD_PRO face.
    virtual void formatTextField(platform::display::TextField& field,
                                 const std::optional<platform::display::TextFormat>& format = std::nullopt,
                                 bool useBrandFont = true) = 0;
    virtual platform::display::TextFormat getTextFormat(const platform::display::TextField& field) const = 0;
    virtual void setTextAndShadowColors(platform::display::TextField& field, const IColorScheme& scheme,
                                        bool enabled = true) = 0;
    virtual void addTextShadow(platform::display::DisplayObject& field, uint32_t color = 0, double distance = 2,
                               double angle = 45, double blurX = 1, double blurY = 1, double alpha = 0.7) = 0;
    virtual std::shared_ptr<platform::display::Bitmap> createBitmapWithFilter(platform::display::DisplayObject& sprite,
                                                                             double ratio = 1) = 0;
    virtual std::shared_ptr<DrawnBitmapData> drawDisplayObjectToBitmapData(platform::display::DisplayObject& object,
                                                                          double ratio = 1, int surfaceMargin = 2,
                                                                          int boundsMargin = 5) = 0;
};

}  // namespace services::styleService
