#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"

namespace gameBase {
class ServiceAggregation;
}

namespace gameBase::views {

// The game's own mouse pointer off a device: a bitmap copy of the game's
// cursor sprite drawn into a layer while the system pointer is hidden. On a
// device it does nothing at all.
class CustomCursor {
public:
    static constexpr const char* CUSTOM_CURSOR = "myCursor";
    static constexpr int MAX_SIZE = 32;
    static constexpr int ADDITIONAL_MOBILE_offset_Y = -10;

    // The device flag is asked of the access point now.
    CustomCursor(const platform::display::DisplayObjectPtr& cursorSprite, ServiceAggregation* serviceAggregation);
    ~CustomCursor();

    void setDisplayCursorLayer(platform::display::DisplayObjectContainer* layer) { _layer = layer; }
    void showCustomCursor();
    void hideCustomCursor();
    // The mouse position in the game base's coordinates.
    void update(int x, int y);
    bool supportsNativeCursor() const { return _supportsNativeCursor; }
    void cleanup();

    const std::shared_ptr<platform::display::Bitmap>& cursorBitmap() const { return _cursorBitmap; }

private:
    void setupBitmapCursor(platform::display::DisplayObject& sprite);
    void setupNativeCursor(platform::display::DisplayObject& sprite);

    bool _supportsNativeCursor = false;
    bool _isDevice = false;
    platform::display::DisplayObjectContainer* _layer = nullptr;  // never owns
    std::shared_ptr<platform::display::Bitmap> _cursorBitmap;
    int _offsetX = 0;
    int _offsetY = 0;
};

}  // namespace gameBase::views
