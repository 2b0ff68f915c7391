/*
 * Fits text, images and bitmaps drawn for one resolution to another. The scaling methods get their
 * per-axis factors from scaleFactors and multiply the object's current size by them, so a second
 * call scales again. For bitmaps, scaleBitmapData picks and checks the output size, then
 * drawSmoothed fills the new pixels, and scaleBitmapImage swaps them in only on success.
 */
#include "utilities/mobileLayoutUtility/MobileLayoutUtility.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/Trace.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/reflect/ClassRegistry.hpp"

namespace utilities::mobileLayoutUtility {

namespace display = platform::display;
namespace draw = platform::draw;

void MobileLayoutUtility::registerPackage() {
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<MobileLayoutUtility>(
        {utilityBase::UtilityBase::QUALIFIED_NAME}, {IMobileLayoutUtility::QUALIFIED_NAME}));
}

draw::Point MobileLayoutUtility::scaleFactors(Point design, Point target, bool keepAspectRatio) {
    // A design side of zero gives an infinite or NaN factor here; only the bitmap path tests for
    // that later.
    Point f{target.x / design.x, target.y / design.y};
    // The smaller factor keeps the result inside the target: 960 x 640 to 1920 x 960 gives 2 and
    // 1.5, so both become 1.5.
    if (keepAspectRatio) f.x = f.y = std::min(f.x, f.y);
    return f;
}

double MobileLayoutUtility::verticalCentreOffset(double boxHeight, double textHeight) {
    // Floor after adding a half also lifts negative halves: box 20 and text 25 give -2, where
    // std::round would give -3.
    return std::floor((boxHeight - textHeight) / 2 + 0.5);
}

void MobileLayoutUtility::scaleText(display::TextField& textField, Point designResolution, double designFontSize,
                                    Point targetResolution) {
    Point f = scaleFactors(designResolution, targetResolution, false);
    textField.setWidth(textField.width() * f.x);
    textField.setHeight(textField.height() * f.y);
    display::TextFormat format;
    // The font has one size for two axes, so it takes their mean: size 20 with factors 2 and 1.5
    // becomes 35.
    format.size = designFontSize * (f.x + f.y) / 2;
    textField.setTextFormat(format);
    textField.setDefaultTextFormat(format);
}

void MobileLayoutUtility::centerTextVertically(display::TextField& textField) {
    // The offset is added to the present y, so a repeated call moves the field again.
    textField.setY(textField.y() + verticalCentreOffset(textField.height(), textField.textHeight()));
}

void MobileLayoutUtility::scaleImage(display::DisplayObject& displayObject, Point designResolution,
                                     Point targetResolution, bool keepAspectRatio) {
    Point f = scaleFactors(designResolution, targetResolution, keepAspectRatio);
    displayObject.setWidth(displayObject.width() * f.x);
    displayObject.setHeight(displayObject.height() * f.y);
}

void MobileLayoutUtility::scaleBitmapImage(display::Bitmap& image, Point designResolution, Point targetResolution,
                                           bool keepAspectRatio) {
    // A refused size leaves the image as it was.
    if (auto scaled =
            scaleBitmapData(image.bitmapData(), scaleFactors(designResolution, targetResolution, keepAspectRatio)))
        image.setBitmapData(std::move(scaled));
}

draw::BitmapDataPtr MobileLayoutUtility::scaleBitmapData(const draw::BitmapDataPtr& data, Point scaleFactors) {
    if (!data) return nullptr;
    // Fractions are cut off: 101 pixels at 0.5 become 50.
    double w = std::trunc(data->width() * scaleFactors.x);
    double h = std::trunc(data->height() * scaleFactors.y);
    // NaN passes every comparison here as false, hence the isfinite tests. The limits also keep
    // both sides within int for the casts below.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w * h > MAX_BITMAP_PIXELS) {
        traceOut("[MobileLayoutUtility] (scaleBitmapData) refused a picture of " + platform::base::numberToString(w) +
                 " x " + platform::base::numberToString(h) + " pixels");
        return nullptr;
    }
    auto out = std::make_shared<draw::BitmapData>(static_cast<int>(w), static_cast<int>(h), true, 0x00000000);
    drawSmoothed(*data, *out, scaleFactors);
    return out;
}

// Draws `source` scaled by the factors into `target` with bilinear
// filtering: each target pixel's centre is mapped into the source and the
// four nearest source pixels are blended with premultiplied alpha, so
// transparent pixels do not darken the edges. Outside the source's own
// extent the target stays transparent.
void MobileLayoutUtility::drawSmoothed(const draw::BitmapData& source, draw::BitmapData& target,
                                       Point scaleFactors) {
    const int sw = source.width(), sh = source.height();
    if (sw <= 0 || sh <= 0) return;
    const uint32_t* src = source.data();
    uint32_t* dst = target.data();
    const double drawnW = sw * scaleFactors.x, drawnH = sh * scaleFactors.y;
    auto channel = [](uint32_t p, int shift) { return double((p >> shift) & 0xFF); };
    for (int y = 0; y < target.height(); ++y) {
        if (y + 0.5 > drawnH) break;
        // Pixel centres lie at +0.5. At factor 2, row 1 maps to 0.25, a blend of 75% row 0 and 25%
        // row 1; row 0 maps to -0.25 and is clamped to 0.
        double v = std::clamp((y + 0.5) / scaleFactors.y - 0.5, 0.0, double(sh - 1));
        int y0 = int(v), y1 = std::min(y0 + 1, sh - 1);
        double fy = v - y0;
        for (int x = 0; x < target.width(); ++x) {
            if (x + 0.5 > drawnW) break;
            double u = std::clamp((x + 0.5) / scaleFactors.x - 0.5, 0.0, double(sw - 1));
            int x0 = int(u), x1 = std::min(x0 + 1, sw - 1);
            double fx = u - x0;
            const uint32_t p[4] = {src[size_t(y0) * sw + x0], src[size_t(y0) * sw + x1], src[size_t(y1) * sw + x0],
                                   src[size_t(y1) * sw + x1]};
            const double wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            double a = 0, r = 0, g = 0, b = 0;
            for (int i = 0; i < 4; ++i) {
                // Each colour is weighted by its alpha and divided by the total later: half opaque
                // red and half transparent gives red 255 at alpha 128.
                double pa = channel(p[i], 24) / 255.0 * wt[i];
                a += pa;
                r += channel(p[i], 16) * pa;
                g += channel(p[i], 8) * pa;
                b += channel(p[i], 0) * pa;
            }
            // Skipping avoids dividing by zero and leaves the pixel as the target had it.
            if (a <= 0) continue;
            auto byte = [](double c) { return uint32_t(std::clamp(std::lround(c), 0L, 255L)); };
            dst[size_t(y) * target.width() + x] =
                byte(a * 255) << 24 | byte(r / a) << 16 | byte(g / a) << 8 | byte(b / a);
        }
    }
    target.touch();
}

}  // namespace utilities::mobileLayoutUtility
