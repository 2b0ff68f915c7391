/*
 * Moves a display object to an edge or the centre of a given area by measuring its bounds and
 * setting x and y separately, each with its own offset.
 */
#include "subApplications/vozizidOru/utils/AlignUtil.hpp"

namespace subApplications::vozizidOru::utils {

void AlignUtil::alignDisplayObjectWithinParent(platform::display::DisplayObject& object, double alignWidth,
                                               double alignHeight, const std::string& horizontalAlign,
                                               const std::string& verticalAlign, double offsetX, double offsetY) {
    platform::draw::Rectangle b;
    if (object.parent()) {
        b = object.getBounds(object.parent());
    } else {
        b = object.transformationMatrix().transformRect(object.localBounds());
    }
    // Subtracting b.x makes up for content that does not start at the object's origin. An object
    // at x 0 whose bounds run from -20 to 20, centred in a width of 200, gets 20 + (200 - 40) / 2
    // = 100.
    if (horizontalAlign == LEFT) object.setX(-b.x + offsetX);
    else if (horizontalAlign == CENTER) object.setX(-b.x + (alignWidth - b.width) / 2 + offsetX);
    else if (horizontalAlign == RIGHT) object.setX(alignWidth - b.right() + offsetX);
    if (verticalAlign == TOP) object.setY(-b.y + offsetY);
    else if (verticalAlign == CENTER) object.setY(-b.y + (alignHeight - b.height) / 2 + offsetY);
    else if (verticalAlign == BOTTOM) object.setY(alignHeight - b.bottom() + offsetY);
}

}  // namespace subApplications::vozizidOru::utils
