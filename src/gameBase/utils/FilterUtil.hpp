#pragma once
#include <cstdint>
#include <memory>

#include "platform/draw/Filters.hpp"

namespace gameBase::utils {

class FilterUtil {
public:
    FilterUtil() = delete;
    // The standard label shadow: with s = buttonScale / 2, blur 9s both ways,
    // strength 12s, one pass, straight down at distance s, opaque, outside.
    static std::shared_ptr<platform::draw::DropShadowFilter> getPredefinedLabelDropShadowFilter(
        double buttonScale, uint32_t dropShadowColor = 0);
};

}  // namespace gameBase::utils
