/*
 * Sets an object's coordinates from alignment words and the edges of an area, and splits short
 * alignment codes into their vertical and horizontal characters.
 */
#include "gameBase/utils/AlignmentUtil.hpp"

namespace gameBase::utils {

// With right at 800 and a width of 200, centring gives x = 300 whatever left is, and right
// alignment gives 600.
void AlignmentUtil::alignToScreen(platform::display::DisplayObject* o, const std::string& alignY,
                                  const std::string& alignX, double left, double top, double right, double bottom) {
    if (!o) return;
    if (alignX == LEFT) o->setX(left);
    else if (alignX == RIGHT) o->setX(right - o->width());
    else if (alignX == CENTER) o->setX((right - o->width()) / 2);
    if (alignY == TOP) o->setY(top);
    else if (alignY == BOTTOM) o->setY(bottom - o->height());
    else if (alignY == CENTER) o->setY((bottom - o->height()) / 2);
}

void AlignmentUtil::centerHorizontal(double width, platform::display::DisplayObject* o) {
    if (o) o->setX((width - o->width()) / 2);
}

void AlignmentUtil::centerVertical(double height, platform::display::DisplayObject* o) {
    if (o) o->setY((height - o->height()) / 2);
}

std::optional<std::string> AlignmentUtil::getHorizontalAlignment(const std::optional<std::string>& value) {
    // "TR" yields "R"; a single "T" has no horizontal part, yet still gives a vertical one. The
    // results are single characters, not the words alignToScreen() compares.
    if (!value || value->size() != 2) return std::nullopt;
    return value->substr(1, 1);
}

std::optional<std::string> AlignmentUtil::getVerticalAlignment(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    return value->substr(0, 1);
}

}  // namespace gameBase::utils
