/*
 * Stands in for the system pointer by moving a bitmap of a sprite with the mouse. The constructor
 * makes the bitmap, the owner then supplies a layer, and showing puts the bitmap there while
 * update moves it by a fixed offset. On a device no bitmap is made, and show and hide return at
 * once. The layer is a plain pointer, so it must stay alive until cleanup or until another is set.
 */
#include "gameBase/views/CustomCursor.hpp"

#include <algorithm>
#include <cmath>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/utils/BitmapUtil.hpp"
#include "platform/device/Mouse.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase::views {

CustomCursor::CustomCursor(const platform::display::DisplayObjectPtr& cursorSprite,
                           ServiceAggregation* serviceAggregation) {
    _supportsNativeCursor = false;
    auto* device = serviceAggregation ? serviceAggregation->deviceDataService() : nullptr;
    _isDevice = device && device->isDevice();
    if (_isDevice || !cursorSprite) return;
    if (_supportsNativeCursor) setupNativeCursor(*cursorSprite);
    else setupBitmapCursor(*cursorSprite);
}

CustomCursor::~CustomCursor() = default;

// The copy has its top-left corner at (0, 0), so the sprite's own bounds become the offset that
// puts its origin back at the mouse, 10 higher by the added constant. Bounds at (-4, -6) give
// offsets -4 and -16, so a mouse at (100, 50) puts the bitmap at (96, 34).
void CustomCursor::setupBitmapCursor(platform::display::DisplayObject& sprite) {
    auto bounds = utils::BitmapUtil::getBounds(sprite);
    _cursorBitmap = std::make_shared<platform::display::Bitmap>(utils::BitmapUtil::createBitmapData(sprite));
    // The bitmap lies under the mouse all the time and must not take the events meant for what is
    // beneath it.
    _cursorBitmap->mouseEnabled = false;
    _offsetX = int(bounds.x);
    _offsetY = int(bounds.y + ADDITIONAL_MOBILE_offset_Y);
}

void CustomCursor::setupNativeCursor(platform::display::DisplayObject& sprite) {
    // A system cursor of at most MAX_SIZE a side, hot spot on the sprite's origin.
    auto bounds = utils::BitmapUtil::getBounds(sprite);
    double sx = bounds.width > MAX_SIZE ? MAX_SIZE / bounds.width : 1;
    double sy = bounds.height > MAX_SIZE ? MAX_SIZE / bounds.height : 1;
    auto picture = utils::BitmapUtil::createBitmapData(sprite, sx, sy);
    platform::device::Mouse::registerCursor(CUSTOM_CURSOR, *picture, int(std::floor(-bounds.x * sx)),
                                            int(std::floor(-bounds.y * sy)));
}

void CustomCursor::update(int x, int y) {
    if (!_cursorBitmap) return;
    _cursorBitmap->setX(x + _offsetX);
    _cursorBitmap->setY(y + _offsetY);
}

void CustomCursor::showCustomCursor() {
    if (_isDevice) return;
    if (_supportsNativeCursor) {
        platform::device::Mouse::setCursor(CUSTOM_CURSOR);
        return;
    }
    // Checked before hiding the system pointer, so that the player is not left without any
    // pointer.
    if (!_layer || !_cursorBitmap) return;
    platform::device::Mouse::hide();
    _layer->addChild(_cursorBitmap);
}

void CustomCursor::hideCustomCursor() {
    if (_isDevice) return;
    if (_supportsNativeCursor) {
        platform::device::Mouse::setCursor("auto");
        return;
    }
    platform::device::Mouse::show();
    // The parent test lets this be called without an earlier show, or after the bitmap has moved
    // elsewhere.
    if (_layer && _cursorBitmap && _cursorBitmap->parent() == _layer) _layer->removeChild(_cursorBitmap);
}

void CustomCursor::cleanup() {
    // Hiding comes first because it needs both the layer and the bitmap to take the picture off
    // the display list. Only then is the pixel data disposed and the bitmap dropped, after which
    // update does nothing.
    hideCustomCursor();
    _layer = nullptr;
    if (_cursorBitmap) {
        if (auto& data = _cursorBitmap->bitmapData()) data->dispose();
        _cursorBitmap.reset();
    }
}

}  // namespace gameBase::views
