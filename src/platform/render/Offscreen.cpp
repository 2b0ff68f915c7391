// BitmapData::draw: display objects and bitmaps drawn into CPU pixels
// through SDL's software renderer. The bitmap lies below the display tree;
// drawing a tree needs the scene renderer, so this part of it is built here.
#include "platform/display/Shape.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/render/RenderContext.hpp"

namespace platform::draw {

void BitmapData::draw(IBitmapDrawable& source, const Matrix& matrix, const ColorTransform* ct, bool) {
    if (disposed_) return;
    auto* object = dynamic_cast<display::DisplayObject*>(&source);
    if (!object) return;
    render::drawIntoBitmap(*this, *object, matrix, ct ? *ct : ColorTransform{});
    if (!transparent_)
        for (auto& p : write()) p |= 0xFF000000u;
    changed();
}

void BitmapData::draw(const std::shared_ptr<BitmapData>& source, const Matrix& matrix, const ColorTransform* ct,
                      bool smoothing) {
    if (!source || source->disposed()) return;
    display::Bitmap b(source, smoothing);
    draw(b, matrix, ct, smoothing);
}

}  // namespace platform::draw
