/*
 * Places objects one after another along one axis and aligns them on the other against the largest
 * of them. The first pass finds that largest size, the second sets positions; an unknown alignment
 * word leaves the cross coordinate unchanged.
 */
#include "gameBase/utils/AlignmentGpuUtil.hpp"

#include <algorithm>

namespace gameBase::utils {

void AlignmentGpuUtil::alignHBox(double marginX, const std::string& alignY,
                                 const std::vector<platform::display::DisplayObject*>& objects) {
    double tallest = 0;
    for (auto* o : objects)
        if (o) tallest = std::max(tallest, o->height());
    platform::display::DisplayObject* previous = nullptr;
    for (auto* o : objects) {
        if (!o) continue;
        // Widths 10 and 20 with a margin of 5 give x values 0, 15 and 40. The previous object must
        // already be placed, since its x is read back.
        o->setX(previous ? previous->x() + previous->width() + marginX : 0);
        previous = o;
        if (alignY == "top") o->setY(0);
        else if (alignY == "center") o->setY((tallest - o->height()) / 2);
        else if (alignY == "bottom") o->setY(tallest - o->height());
    }
}

void AlignmentGpuUtil::alignVBox(double marginY, const std::string& alignX,
                                 const std::vector<platform::display::DisplayObject*>& objects) {
    double widest = 0;
    for (auto* o : objects)
        if (o) widest = std::max(widest, o->width());
    platform::display::DisplayObject* previous = nullptr;
    for (auto* o : objects) {
        if (!o) continue;
        o->setY(previous ? previous->y() + previous->height() + marginY : 0);
        previous = o;
        if (alignX == "left") o->setX(0);
        else if (alignX == "center") o->setX((widest - o->width()) / 2);
        else if (alignX == "right") o->setX(widest - o->width());
    }
}

}  // namespace gameBase::utils
