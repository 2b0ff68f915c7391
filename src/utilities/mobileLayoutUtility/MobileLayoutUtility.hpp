#pragma once
#include "utilities/mobileLayoutUtility/IMobileLayoutUtility.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace utilities::mobileLayoutUtility {

class MobileLayoutUtility : public utilityBase::UtilityBase, public virtual IMobileLayoutUtility {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.mobileLayoutUtility::MobileLayoutUtility";
    // The largest picture the platform makes, in pixels (as one side of
    // 4096 × 4096); larger or empty results are refused.
    static constexpr double MAX_BITMAP_PIXELS = 16777216;

    MobileLayoutUtility() : UtilityBase(QUALIFIED_NAME) {}

    void scaleText(platform::display::TextField& textField, Point designResolution, double designFontSize,
                   Point targetResolution) override;
    void centerTextVertically(platform::display::TextField& textField) override;
    void scaleImage(platform::display::DisplayObject& displayObject, Point designResolution, Point targetResolution,
                    bool keepAspectRatio = false) override;
    void scaleBitmapImage(platform::display::Bitmap& image, Point designResolution, Point targetResolution,
                          bool keepAspectRatio = false) override;
    platform::draw::BitmapDataPtr scaleBitmapData(const platform::draw::BitmapDataPtr& data,
                                                     Point scaleFactors) override;

    // target ÷ design per side; with the aspect ratio kept, both the smaller.
    static Point scaleFactors(Point designResolution, Point targetResolution, bool keepAspectRatio);
    // (box − text) ÷ 2 to the nearest whole number, halves upward.
    static double verticalCentreOffset(double boxHeight, double textHeight);

    // The package's registration.
    static void registerPackage();

private:
    static void drawSmoothed(const platform::draw::BitmapData& source, platform::draw::BitmapData& target,
                             Point scaleFactors);
};

}  // namespace utilities::mobileLayoutUtility
