#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Juggler.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/gpu/LayerHost.hpp"
#include "platform/render/IRenderer.hpp"

struct SDL_Window;

namespace platform::screen {

class InputRouter;

enum class Backend {
    Null,      // draws nothing (logic tests)
    Software,  // SDL's software renderer into an off-screen bitmap
    Window,    // a window; accelerated where available
};

struct DisplayOptions {
    int width = 1280;
    int height = 800;
    Backend backend = Backend::Software;
    bool accelerated = true;
    std::string title = "Tumlet's Lab";
    // A window the user may resize (then at least MIN_RESIZABLE_WIDTH ×
    // MIN_RESIZABLE_HEIGHT); its size changes reach resize().
    bool resizable = false;
    // Puts timelines, enter-frame, the animation clock, input, render and
    // present into the event loop's frame.
    bool installFrameHooks = true;
};

// The display runtime of the process: the window (or an off-screen
// surface), the renderer, the GPU-drawn layers and the classic tree drawn
// on top of them, and pointer and keyboard routing.
class Display final : public gpu::LayerHost {
public:
    static constexpr int MIN_RESIZABLE_WIDTH = 480;
    static constexpr int MIN_RESIZABLE_HEIGHT = 300;

    explicit Display(const DisplayOptions& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // False when the backend could not start (then nothing is drawn).
    bool ok() const { return renderer_ != nullptr; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    const std::shared_ptr<display::Stage>& stage() const { return stage_; }
    render::IRenderer* renderer() { return renderer_.get(); }
    SDL_Window* window() const { return window_; }
    screen::InputRouter& input() { return *input_; }

    // The window's (or surface's) new size: the off-screen surface is made
    // again at that size, and the classic stage is resized (its "resize"
    // follows). The window's own size changes come here through the input
    // router.
    void resize(int width, int height);

    // GPU-drawn layers, drawn in order beneath the classic tree; a layer's
    // stage is fitted into the window (the same scale on both axes,
    // centred) and nothing of it is drawn outside its stage. The first
    // layer's stage colour fills the background, and the bars beside a
    // fitted layer.
    void addLayer(const std::shared_ptr<display::Stage>& layerStage) override;
    void removeLayer(const display::Stage* layerStage) override;
    std::string rendererName() const override;
    const std::vector<std::shared_ptr<display::Stage>>& layers() const { return layers_; }
    // From a layer's stage to the window.
    draw::Matrix layerTransform(const display::Stage& layerStage) const;
    // Content of width × height fitted whole into a window of
    // windowWidth × windowHeight: one scale on both axes, centred. The
    // layers are fitted so, and the classic game laid out for the first
    // window is fitted so too, so the two line up after any resize.
    static draw::Matrix fitTransform(double width, double height, double windowWidth, double windowHeight);

    // Draws when something shown changed since the last frame (or when
    // forced). While the classic stage covers the window with opaque
    // pixels, what lies beneath the cover (the layers too) is neither drawn
    // nor, for the layers, watched; so are the layers while it covers
    // where they are drawn.
    bool renderFrame(bool force = false);
    void present();
    // The window was uncovered: its frame is shown again (drawn again
    // where the renderer keeps no pixels).
    void exposed();
    uint64_t framesDrawn() const { return framesDrawn_; }
    // The pixels of the current frame (drawn first when needed); null on
    // the null backend.
    draw::BitmapDataPtr captureFrame();
    bool saveFrameToPng(const std::string& path);

    static Display* current();

private:
    int width_, height_;
    Backend backend_;
    bool sdlVideo_ = false;
    SDL_Window* window_ = nullptr;
    draw::BitmapDataPtr framebuffer_;
    std::unique_ptr<render::IRenderer> renderer_;
    std::shared_ptr<display::Stage> stage_;
    std::vector<std::shared_ptr<display::Stage>> layers_;
    std::unique_ptr<screen::InputRouter> input_;
    std::unique_ptr<display::FrameDriver> frameDriver_;
    std::unique_ptr<anim::AnimationDriver> animationDriver_;
    std::vector<uint64_t> hooks_;
    // What the last frame showed: a frame is drawn again only when one of
    // these moved (a layer beneath an opaque stage cover does not count).
    struct Shown {
        uint64_t stage = 0, pixels = 0;
        std::vector<uint64_t> layers;
        uint32_t background = 0;
        bool valid = false;
    } shown_;
    // The classic stage's opaque cover of the window (the path to it, empty
    // without one), and what it was worked out from.
    std::vector<const display::DisplayObject*> cover_;
    uint64_t coverStage_ = 0, coverPixels_ = 0;
    int coverWidth_ = 0, coverHeight_ = 0;
    // Where the layers are drawn (window pixels), and whether the stage
    // hides all of it.
    draw::Rectangle coverArea_;
    bool layersCovered_ = false;
    draw::Rectangle layersArea() const;
    const std::vector<const display::DisplayObject*>& stageCover();
    bool drewThisFrame_ = false;
    bool presentAgain_ = false;
    uint64_t framesDrawn_ = 0;
};

}  // namespace platform::screen
