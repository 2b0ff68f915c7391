/*
 * Turns a display object into pixels: its bounds are measured in its own coordinates, moved to the
 * origin, scaled and drawn into a new transparent bitmap. The drawings share one static matrix, so
 * each resets it before adding its own steps.
 */
#include "gameBase/utils/BitmapUtil.hpp"

#include <cmath>

namespace gameBase::utils {

namespace {
// The one transform every drawing reuses.
platform::draw::Matrix& sharedMatrix() {
    static platform::draw::Matrix m;
    return m;
}
}  // namespace

platform::draw::Rectangle BitmapUtil::getBounds(const platform::display::DisplayObject& content) {
    return content.getBounds(&content);
}

platform::draw::BitmapDataPtr BitmapUtil::createBitmapData(platform::display::DisplayObject& content,
                                                              double scaleX, double scaleY) {
    auto b = getBounds(content);
    double w = b.width * scaleX, h = b.height * scaleY;
    // Sizes are cut down to whole pixels: 10.6 wide at scale 1.5 is 15.9, so 15. NaN, infinite,
    // zero or negative sizes become 0, and nothing is drawn.
    int pw = std::isfinite(w) && w > 0 ? int(w) : 0;
    int ph = std::isfinite(h) && h > 0 ? int(h) : 0;
    auto data = std::make_shared<platform::draw::BitmapData>(pw, ph, true, 0x00000000);
    if (pw == 0 || ph == 0) return data;
    auto& m = sharedMatrix();
    m.identity();
    // The move precedes the scaling, so it is in content units: with b.x = -5 and scale 2, x = -5
    // lands on 0 and x = 0 on 10.
    m.translate(-b.x, -b.y);
    m.scale(scaleX, scaleY);
    data->draw(content, m, nullptr, true);
    return data;
}

std::shared_ptr<platform::display::Bitmap> BitmapUtil::createBitmap(const platform::display::DisplayObjectPtr& content,
                                                                    double scaleX, double scaleY) {
    if (!content || !(content->width() > 0) || !(content->height() > 0)) return nullptr;
    return std::make_shared<platform::display::Bitmap>(createBitmapData(*content, scaleX, scaleY));
}

}  // namespace gameBase::utils
