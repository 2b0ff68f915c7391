/*
 * Builds and formats text fields, and draws display objects into bitmaps. The text methods read a
 * field's format, change it and write it back, taking the face and the embedding flag from the
 * font service's list, or a fallback when there is none. The bitmap path runs from
 * createBitmapWithFilter to drawDisplayObjectToBitmapData, which records where the object's origin
 * lies; the caller uses that record to place the result.
 */
#include "services/styleService/TextStyler.hpp"

#include <cmath>

#include "platform/draw/Filters.hpp"
#include "services/styleService/ServiceUtilityAccessor.hpp"

namespace services::styleService {

using platform::draw::Rectangle;
using platform::display::TextField;
using platform::display::TextFormat;

// Reads the accessor once. A font service set there later is not picked up by this object.
TextStyler::TextStyler(core::interfaces::ICore* core, std::string serviceName)
    : ServiceObjectBase(QUALIFIED_NAME, core, std::move(serviceName), -1),
      fontService_(ServiceUtilityAccessor::FONT_SERVICE) {}

// False without a font service or a list, the same cases in which fontName falls back to "_sans",
// so the fallback face is never paired with embedding.
bool TextStyler::embedState() const {
    auto list = fontService_ ? fontService_->fontsList() : nullptr;
    return list && list->embedState();
}

std::string TextStyler::fontName(bool medium) const {
    auto list = fontService_ ? fontService_->fontsList() : nullptr;
    if (!list) return "_sans";
    return medium ? list->POMARLY_MEDIUM() : list->MYRIAD_PRO();
}

std::shared_ptr<TextField> TextStyler::newTextField(uint32_t size, uint32_t color, const std::string& align,
                                                    uint32_t width, bool autoSize, bool wordWrap, bool bold,
                                                    bool italic, bool underline, const std::string& font) {
    auto field = std::make_shared<TextField>();
    field->embedFonts = embedState();
    field->setWidth(width);
    // Wrapping before auto-size: an empty field that does not wrap yet would
    // shrink to its gutters and keep that width once wrapping came on.
    field->setWordWrap(wordWrap);
    // With auto-size on, each align value other than "right" takes LEFT, "center" included.
    field->setAutoSize(!autoSize ? platform::display::TextFieldAutoSize::NONE
                       : align == "right" ? platform::display::TextFieldAutoSize::RIGHT
                                          : platform::display::TextFieldAutoSize::LEFT);
    field->selectable = false;
    field->mouseEnabled = false;
    TextFormat format;
    format.font = font.empty() ? fontName(true) : font;
    format.size = size;
    format.align = align;
    format.color = color;
    format.bold = bold;
    format.italic = italic;
    format.underline = underline;
    field->setTextFormat(format);
    // The field is still empty here, so the default format is what text set later will take.
    field->setDefaultTextFormat(format);
    return field;
}

// A given format is applied whole, its font included. Without one the field keeps its own format
// and only the font is replaced. The embedding flag is refreshed in both cases.
void TextStyler::formatTextField(TextField& field, const std::optional<TextFormat>& format, bool) {
    TextFormat applied;
    if (format) {
        applied = *format;
    } else {
        // Either value of the brand-font flag gives the bold face.
        applied = field.getTextFormat();
        applied.font = fontName(false);
    }
    field.embedFonts = embedState();
    field.setTextFormat(applied);
    field.setDefaultTextFormat(applied);
}

TextFormat TextStyler::getTextFormat(const TextField& field) const { return field.getTextFormat(); }

void TextStyler::setTextAndShadowColors(TextField& field, const IColorScheme& scheme, bool enabled) {
    TextFormat format = field.getTextFormat();
    format.color = enabled ? scheme.textColor() : scheme.disabledText_color();
    field.setTextFormat(format);
    field.setDefaultTextFormat(format);
    if (enabled) addTextShadow(field, scheme.textShadowColor());
}

// Hands the field a list holding just this shadow, so repeated calls do not stack shadows.
void TextStyler::addTextShadow(platform::display::DisplayObject& field, uint32_t color, double distance, double angle,
                               double blurX, double blurY, double alpha) {
    field.setFilters({std::make_shared<platform::draw::DropShadowFilter>(distance, angle, color, alpha, blurX, blurY,
                                                                           1, 1, false, false, false)});
}

std::shared_ptr<DrawnBitmapData> TextStyler::drawDisplayObjectToBitmapData(platform::display::DisplayObject& object,
                                                                          double ratio, int surfaceMargin,
                                                                          int boundsMargin) {
    // NaN, infinity, zero and negative ratios are drawn at 1, which keeps the size arithmetic
    // below finite.
    if (!std::isfinite(ratio) || ratio <= 0) ratio = 1;
    // The object's own scale, rotation and skew stay in the drawing, so the
    // bounds are measured under them too: a scaled object fits its surface.
    auto m = object.transformationMatrix();
    // Drops the object's position in its parent, so the bounds are relative to its own origin and
    // the surface size does not depend on where it stands.
    m.tx = 0;
    m.ty = 0;
    Rectangle b = m.transformRect(object.getBounds(&object));
    double left = std::floor(b.x) - boundsMargin;
    double top = std::floor(b.y) - boundsMargin;
    double right = std::ceil(b.right()) + boundsMargin;
    double bottom = std::ceil(b.bottom()) + boundsMargin;
    m.tx = -left;
    m.ty = -top;
    m.scale(ratio, ratio);
    // The bounds margin is in object units and grows with the ratio; the surface margin is in
    // pixels and does not. Bounds 0 to 100 across, ratio 2 and margins 5 and 2 give left -5, right
    // 105 and a width of 110 * 2 + 2 = 222.
    int w = static_cast<int>(std::ceil((right - left) * ratio)) + surfaceMargin;
    int h = static_cast<int>(std::ceil((bottom - top) * ratio)) + surfaceMargin;
    // At least 1 by 1, even if negative margins bring the computed size to zero or below.
    auto surface = std::make_shared<DrawnBitmapData>(std::max(1, w), std::max(1, h), true, 0);
    auto ct = object.colorTransform();
    surface->draw(object, m, &ct, true);
    // Stored with the sign turned and before scaling: a left edge of -5 is kept as 5, the distance
    // from the surface's edge to the object's origin.
    surface->setLeft(-left);
    surface->setTop(-top);
    return surface;
}

std::shared_ptr<platform::display::Bitmap> TextStyler::createBitmapWithFilter(platform::display::DisplayObject& sprite,
                                                                             double ratio) {
    // Checked here as well as in the drawing method, because the scale below divides by the ratio.
    if (!std::isfinite(ratio) || ratio <= 0) ratio = 1;
    auto drawn = drawDisplayObjectToBitmapData(sprite, ratio);
    auto bitmap = std::make_shared<platform::display::Bitmap>(drawn, true);
    bitmap->setScaleX(1 / ratio);
    bitmap->setScaleY(1 / ratio);
    // Placed so that the drawing lies over the sprite in the sprite's parent.
    bitmap->setX(sprite.x() - drawn->left());
    // A sprite at y 40 whose drawing has top 5 gets its bitmap at 35, so the origins coincide.
    bitmap->setY(sprite.y() - drawn->top());
    return bitmap;
}

}  // namespace services::styleService
