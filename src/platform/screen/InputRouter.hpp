#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/gpu/Touch.hpp"

union SDL_Event;

namespace platform::screen {
class Display;
}

namespace platform::screen {

// Routes the one pointer (the mouse and SDL touch fingers alike) and the
// keyboard. The classic tree is hit-tested first: an interactive classic
// object under the pointer takes the event, so full-screen screens and
// curtains block what lies below; only a pointer no classic object claims
// becomes a GPU touch on the topmost layer. A press stays with the side that
// took it until the release; a new press ends one whose release never came,
// as a release outside. Keys go to the focused object (text fields
// edit themselves), else to the stage. Coordinates are window pixels.
class InputRouter {
public:
    explicit InputRouter(screen::Display& display);
    ~InputRouter();

    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void wheel(double x, double y, int delta);
    void keyDown(uint32_t keyCode, uint32_t charCode = 0, bool shift = false, bool ctrl = false);
    void keyUp(uint32_t keyCode, uint32_t charCode = 0, bool shift = false, bool ctrl = false);
    void textInput(const std::string& utf8);

    // SDL events: mouse, fingers, wheel, keys, text, window; true when used.
    bool handleSdlEvent(const SDL_Event& e);
    // Takes every pending SDL event (the frame's input phase).
    void pump();

    // The classic object that would take the pointer at a point (null: none).
    display::DisplayObject* classicTargetAt(double x, double y) const;
    bool handCursor() const { return handCursor_; }
    double pointerX() const { return x_; }
    double pointerY() const { return y_; }

private:
    draw::Point toLayer(const display::Stage& layer, double x, double y) const;
    display::Stage* gpuLayerAt(double x, double y) const;
    void dispatchMouse(display::DisplayObject* target, const char* type, double x, double y,
                       display::DisplayObject* related = nullptr, int delta = 0);
    void updateHover(display::DisplayObject* now, double x, double y);
    void gpuPointer(double x, double y, const char* phase);
    void gpuHoverExit();
    void endPressOutside();
    void dispatchTouch(display::DisplayObject* target);
    void updateCursor();

    screen::Display& display_;
    double x_ = 0, y_ = 0;
    bool down_ = false;
    bool classicPress_ = false;
    std::weak_ptr<base::Object> pressed_;
    display::DisplayObject* pressedRaw_ = nullptr;
    std::weak_ptr<base::Object> hover_;
    display::DisplayObject* hoverRaw_ = nullptr;
    // GPU side.
    gpu::TouchPtr touch_;
    display::Stage* touchLayer_ = nullptr;
    std::weak_ptr<base::Object> gpuHover_;
    display::DisplayObject* gpuHoverRaw_ = nullptr;
    bool handCursor_ = false;
    void* cursorHand_ = nullptr;
    void* cursorArrow_ = nullptr;
};

}  // namespace platform::screen
