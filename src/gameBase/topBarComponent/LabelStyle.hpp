#pragma once
#include <memory>

#include "platform/display/TextField.hpp"

namespace gameBase {
class ServiceAggregation;
}

namespace gameBase::topBarComponent {

// A bar field's format (size 17 in the brand's medium face, no colour)
// applied through the style service's text styler, or directly without one.
void styleBarField(platform::display::TextField& field, ServiceAggregation* serviceAggregation, double size = 17,
                   std::optional<uint32_t> color = std::nullopt);
// Whether the access point's device data service reports a device.
bool onDevice(ServiceAggregation* serviceAggregation);

}  // namespace gameBase::topBarComponent
