// BitmapData::draw: display objects and bitmaps drawn into CPU pixels
// through SDL's software renderer.
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/render/RenderContext.hpp"

namespace platform::display {

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, const ColorTransform* ct, bool) {
    if (disposed_) return;
    render::drawIntoBitmap(*this, source, matrix, ct ? *ct : ColorTransform{});
    if (!transparent_)
        for (auto& p : pixels_) p |= 0xFF000000u;
    ++version_;
}

void BitmapData::draw(const std::shared_ptr<BitmapData>& source, const Matrix& matrix, const ColorTransform* ct,
                      bool smoothing) {
    if (!source || source->disposed()) return;
    Bitmap b(source, smoothing);
    draw(b, matrix, ct, smoothing);
}

}  // namespace platform::display
