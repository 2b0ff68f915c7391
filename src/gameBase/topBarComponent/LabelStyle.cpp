/*
 * Gives bar text fields their common format and answers whether the game runs on a device. Both
 * functions accept a null access point and null services, and fall back to a plain format or to
 * false.
 */
#include "gameBase/topBarComponent/LabelStyle.hpp"

#include "gameBase/ServiceAggregation.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/fontService/IFontService.hpp"
#include "services/fontService/IFontsList.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"
#include "services/styleService/interfaces/ITextStyler.hpp"

namespace gameBase::topBarComponent {

void styleBarField(platform::display::TextField& field, ServiceAggregation* serviceAggregation, double size,
                   std::optional<uint32_t> color) {
    platform::display::TextFormat format;
    format.size = size;
    format.color = color;
    auto* fonts = serviceAggregation ? serviceAggregation->fontService() : nullptr;
    // Without a font list the format carries no font, only size and colour.
    if (fonts && fonts->fontsList()) format.font = fonts->fontsList()->POMARLY_MEDIUM();
    auto* style = serviceAggregation ? serviceAggregation->styleService() : nullptr;
    if (style && style->textStyler()) {
        // The styler takes over completely. Only without one are both formats set here, the
        // default as well as the current.
        style->textStyler()->formatTextField(field, format);
        return;
    }
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
}

bool onDevice(ServiceAggregation* serviceAggregation) {
    auto* device = serviceAggregation ? serviceAggregation->deviceDataService() : nullptr;
    return device && device->isDevice();
}

}  // namespace gameBase::topBarComponent
