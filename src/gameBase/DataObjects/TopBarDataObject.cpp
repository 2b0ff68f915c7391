/*
 * Gives an icon field a bitmap with some area from the start, whatever the caller passed.
 */
#include "gameBase/DataObjects/TopBarDataObject.hpp"

namespace gameBase::DataObjects {

IconDataObject::IconDataObject(std::string fieldName, std::shared_ptr<platform::display::Bitmap> icon)
    : TopBarDataObject(std::move(fieldName)) {
    if (!icon || icon->width() == 0 || icon->height() == 0)
        icon = std::make_shared<platform::display::Bitmap>(
            std::make_shared<platform::draw::BitmapData>(20, 20, false, 0xFFFFFFFF));
    // This runs after the substitution, so icon() and field() share the final bitmap.
    setIcon(std::move(icon));
}

}  // namespace gameBase::DataObjects
