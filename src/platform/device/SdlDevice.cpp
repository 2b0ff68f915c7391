/*
 * Answers questions about the device from SDL and treats the app window as its screen. One shared
 * Device sits behind installed(); device() hands it out and setDevice() replaces it. Window
 * queries go to SDL at each call, while the orientation is kept here and changes only through
 * setOrientation(), which resizes the window at once and reports the turn from a task on the event
 * loop.
 */
#include "platform/device/SdlDevice.hpp"

#include <SDL.h>

#include "platform/loop/EventLoop.hpp"

namespace platform::device {

namespace {
std::shared_ptr<Device>& installed() {
    static std::shared_ptr<Device> d;
    return d;
}
constexpr double DESKTOP_DPI = 96;
}  // namespace

Device& device() {
    auto& d = installed();
    // Made on first use, without a window; after setDevice(nullptr) the next call makes a new one.
    if (!d) d = std::make_shared<SdlDevice>();
    return *d;
}

void setDevice(std::shared_ptr<Device> d) { installed() = std::move(d); }

SdlDevice::SdlDevice(SDL_Window* window) : window_(window) {
    // SDL counts subsystem starts, so the destructor must quit only a start that succeeded.
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SdlDevice::~SdlDevice() {
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDevice::setOrientation(const std::string& target) {
    if (!window_ || target == orientation_) return;
    bool portrait = target == orientation::ROTATED_LEFT || target == orientation::ROTATED_RIGHT;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Swaps only when the shape is wrong: 800x600 turned to "rotatedLeft" becomes 600x800, and
    // "default" then swaps it back.
    if (portrait == (w > h)) SDL_SetWindowSize(window_, h, w);
    // The task may run after this object is gone; the weak pointer expires with alive_ and stops
    // it before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    loop::EventLoop::instance().post([this, alive, target] {
        // Two calls for the same target before the loop turns post two tasks; the second ends
        // here, so one event is sent.
        if (alive.expired() || target == orientation_) return;
        std::string before = orientation_;
        orientation_ = target;
        dispatchEvent(std::make_shared<StageOrientationEvent>(StageOrientationEvent::ORIENTATION_CHANGE, before, target));
    });
}

std::string SdlDevice::manufacturer() const { return SDL_GetPlatform(); }

std::string SdlDevice::os() const { return SDL_GetPlatform(); }

std::string SdlDevice::language() const {
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && locales[0].language[0]) code = locales[0].language;
        SDL_free(locales);
    }
    return code;
}

double SdlDevice::screenDPI() const {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (display < 0) display = 0;
    // A failed query or a zero density falls back to the desktop value, so callers get a positive
    // number.
    if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0 || ddpi <= 0) return DESKTOP_DPI;
    return ddpi;
}

bool SdlDevice::touchAvailable() const { return SDL_GetNumTouchDevices() > 0; }

draw::Rectangle SdlDevice::visibleBounds() const {
    if (window_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return {0, 0, static_cast<double>(w), static_cast<double>(h)};
    }
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
    return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.w), static_cast<double>(r.h)};
}

draw::Rectangle SdlDevice::fullScreenBounds() const {
    SDL_DisplayMode mode;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (display < 0) display = 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return visibleBounds();
    return {0, 0, static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

}  // namespace platform::device
