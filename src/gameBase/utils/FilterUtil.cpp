/*
 * Derives the label shadow's size and strength from the button scale: 2 gives s = 1, so distance
 * 1, blur 9 and strength 12.
 */
#include "gameBase/utils/FilterUtil.hpp"

namespace gameBase::utils {

std::shared_ptr<platform::draw::DropShadowFilter> FilterUtil::getPredefinedLabelDropShadowFilter(
    double buttonScale, uint32_t dropShadowColor) {
    double s = buttonScale / 2;
    return std::make_shared<platform::draw::DropShadowFilter>(s, 90, dropShadowColor, 1, 9 * s, 9 * s, 12 * s, 1,
                                                                 false, false, false);
}

}  // namespace gameBase::utils
