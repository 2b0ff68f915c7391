#pragma once
#include <string>

#include "platform/draw/BitmapData.hpp"

namespace platform::device {

// The system mouse pointer: hidden or shown, and cursors drawn from bitmaps
// registered by name. Headless, the calls only keep the state.
class Mouse {
public:
    static void hide();
    static void show();
    static bool isVisible();
    // A cursor of the bitmap with its hot spot; false when it cannot be made.
    static bool registerCursor(const std::string& name, const draw::BitmapData& picture, int hotX = 0,
                               int hotY = 0);
    // "auto" or "arrow" for the system arrow, "button" for the hand, or a
    // registered name; false for an unknown name.
    static bool setCursor(const std::string& name);
    static const std::string& cursor();
    // Frees the cursors (shut-down, tests).
    static void reset();
};

}  // namespace platform::device
