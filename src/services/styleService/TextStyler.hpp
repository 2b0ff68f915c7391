/*
 * Makes and restyles text fields, and turns display objects into bitmaps. The font service pointer
 * is fixed at construction, and both the face and the embedding flag are read from its list on
 * each use. The formatting methods change the field passed to them, while newTextField and the
 * bitmap methods return new objects.
 */
#pragma once
#include <string>

#include "base/FrameworkObjectBase.hpp"
#include "services/fontService/IFontService.hpp"
#include "services/styleService/DrawnBitmapData.hpp"
#include "services/styleService/interfaces/ITextStyler.hpp"

namespace services::styleService {

// Text fields in the font service's faces, their formats and shadows, and
// display objects drawn into bitmaps.
class TextStyler : public base::ServiceObjectBase, public virtual ITextStyler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService::TextStyler";

    // Takes the font service from the package's accessor.
    TextStyler(core::interfaces::ICore* core, std::string serviceName);

    // An empty font name selects the medium face of the font list. The colour is 0xRRGGBB and
    // applies through the field's format.
    std::shared_ptr<platform::display::TextField> newTextField(uint32_t size = 12, uint32_t color = 0x00005B,
                                                               const std::string& align = "left", uint32_t width = 0,
                                                               bool autoSize = true, bool wordWrap = false,
                                                               bool bold = false, bool italic = false,
                                                               bool underline = false,
                                                               const std::string& fontName = "") override;
    void formatTextField(platform::display::TextField& field,
                         const std::optional<platform::display::TextFormat>& format = std::nullopt,
                         bool useBrandFont = true) override;
    platform::display::TextFormat getTextFormat(const platform::display::TextField& field) const override;
    // Shadows are added just for the enabled state; a disabled field gets the scheme's disabled
    // text colour.
    void setTextAndShadowColors(platform::display::TextField& field, const IColorScheme& scheme,
                                bool enabled = true) override;
    void addTextShadow(platform::display::DisplayObject& field, uint32_t color = 0, double distance = 2,
                       double angle = 45, double blurX = 1, double blurY = 1, double alpha = 0.7) override;
    // Returns a new bitmap scaled by 1/ratio, so a higher ratio adds pixels without changing the
    // displayed size. The sprite is not moved or replaced.
    std::shared_ptr<platform::display::Bitmap> createBitmapWithFilter(platform::display::DisplayObject& sprite,
                                                                     double ratio = 1) override;
    // The result's left and top are in unscaled object units, so they must be multiplied by the
    // ratio to get pixels.
    std::shared_ptr<DrawnBitmapData> drawDisplayObjectToBitmapData(platform::display::DisplayObject& object,
                                                                  double ratio = 1, int surfaceMargin = 2,
                                                                  int boundsMargin = 5) override;

    fontService::IFontService* fontService() const { return fontService_; }

private:
    bool embedState() const;
    std::string fontName(bool medium) const;

    // May be null; embedState and fontName check it before each use.
    fontService::IFontService* fontService_;  // never owns
};

}  // namespace services::styleService
