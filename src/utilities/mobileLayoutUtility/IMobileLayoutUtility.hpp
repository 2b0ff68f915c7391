#pragma once
#include "core/interfaces/IServiceBase.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/draw/Geom.hpp"

namespace platform::display {
class Bitmap;
class DisplayObject;
class TextField;
}  // namespace platform::display

namespace utilities::mobileLayoutUtility {

// Rescales content drawn for a design resolution to a target resolution.
// Resolutions and scale factors are points: x the width, y the height.
class IMobileLayoutUtility : public virtual core::interfaces::IUtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.mobileLayoutUtility::IMobileLayoutUtility";
    using Point = platform::draw::Point;

    virtual void scaleText(platform::display::TextField& textField, Point designResolution, double designFontSize,
                           Point targetResolution) = 0;
    virtual void centerTextVertically(platform::display::TextField& textField) = 0;
    virtual void scaleImage(platform::display::DisplayObject& displayObject, Point designResolution,
                            Point targetResolution, bool keepAspectRatio = false) = 0;
    virtual void scaleBitmapImage(platform::display::Bitmap& image, Point designResolution, Point targetResolution,
                                  bool keepAspectRatio = false) = 0;
    // New transparent pixel data; null when the size is refused.
    virtual platform::draw::BitmapDataPtr scaleBitmapData(const platform::draw::BitmapDataPtr& data,
                                                             Point scaleFactors) = 0;
};

}  // namespace utilities::mobileLayoutUtility
