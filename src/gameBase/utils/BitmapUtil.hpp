#pragma once
#include <memory>

#include "platform/draw/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"

namespace gameBase::utils {

// Drawing display objects into bitmaps, from their own bounds' origin.
class BitmapUtil {
public:
    BitmapUtil() = delete;
    // A transparent bitmap of the content's bounds × scale, the bounds'
    // top-left corner at (0, 0).
    static platform::draw::BitmapDataPtr createBitmapData(platform::display::DisplayObject& content,
                                                             double scaleX = 1, double scaleY = 1);
    // A bitmap of createBitmapData, or null for no content or an empty one.
    static std::shared_ptr<platform::display::Bitmap> createBitmap(const platform::display::DisplayObjectPtr& content,
                                                                   double scaleX = 1, double scaleY = 1);
    // The content's bounds in its own coordinates.
    static platform::draw::Rectangle getBounds(const platform::display::DisplayObject& content);
};

}  // namespace gameBase::utils
