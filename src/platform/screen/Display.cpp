/*
 * Builds a stage, an input router and the backend's renderer, and decides for each frame whether
 * anything must be drawn. With frame hooks installed, the event loop runs renderFrame in the
 * Render phase, and its result decides whether the Present phase shows the frame. Layers are drawn
 * first, then the bars around them, then the classic stage; stageCover tells when the layers can
 * be skipped. Changes are found by comparing tree versions and the bitmap change count with those
 * saved in shown_.
 */
#include "platform/screen/Display.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Trace.hpp"
#include "platform/device/Mouse.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/Application.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/render/Cover.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace platform::screen {

using render::NullRenderer;
using render::SceneRenderer;
using render::SdlRenderer;

namespace {
Display* currentDisplay = nullptr;

// SDL's software renderer keeps the frame's pixels and draws again only
// what changed (a GPU renderer's back buffer is lost at each present).
std::unique_ptr<render::IRenderer> retainedFor(std::unique_ptr<SdlRenderer> r) {
    if (r) r->setRetained(true);
    return r;
}
}  // namespace

Display* Display::current() { return currentDisplay; }

// A backend that fails to start leaves renderer_ null, yet construction goes on: the stage, the
// router and the hooks exist, ok() is false, and renderFrame returns false without drawing.
Display::Display(const DisplayOptions& o) : width_(o.width), height_(o.height), backend_(o.backend) {
    stage_ = std::make_shared<display::Stage>(width_, height_);
    input_ = std::make_unique<screen::InputRouter>(*this);
    switch (backend_) {
        case Backend::Null:
            renderer_ = std::make_unique<NullRenderer>(width_, height_);
            break;
        case Backend::Software:
            framebuffer_ = std::make_shared<draw::BitmapData>(width_, height_, true, 0);
            renderer_ = retainedFor(SdlRenderer::forBitmap(*framebuffer_));
            break;
        case Backend::Window:
            if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
                base::trace(std::string("[Display] no video: ") + SDL_GetError());
                break;
            }
            sdlVideo_ = true;
            // A setKeepAwake call made before the video ran only stored the flag, so it takes
            // effect here.
            if (keepAwake()) SDL_DisableScreenSaver();
            window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                                       SDL_WINDOW_SHOWN | (o.resizable ? SDL_WINDOW_RESIZABLE : 0));
            if (!window_) {
                base::trace(std::string("[Display] no window: ") + SDL_GetError());
                break;
            }
            if (o.resizable) SDL_SetWindowMinimumSize(window_, MIN_RESIZABLE_WIDTH, MIN_RESIZABLE_HEIGHT);
            renderer_ = retainedFor(SdlRenderer::forWindow(window_, o.accelerated));
            if (!renderer_) base::trace(std::string("[Display] no renderer: ") + SDL_GetError());
            break;
    }
    if (o.installFrameHooks) {
        auto& l = loop::EventLoop::instance();
        if (backend_ == Backend::Window)
            hooks_.push_back(l.addFrameHook(loop::FramePhase::Input, [this] { input_->pump(); }));
        frameDriver_ = std::make_unique<display::FrameDriver>();
        animationDriver_ = std::make_unique<anim::AnimationDriver>();
        hooks_.push_back(l.addFrameHook(loop::FramePhase::Render, [this] { drewThisFrame_ = renderFrame(); }));
        // presentAgain_ lets an exposed window be shown again even when renderFrame found nothing
        // new to draw.
        hooks_.push_back(l.addFrameHook(loop::FramePhase::Present, [this] {
            if (drewThisFrame_ || presentAgain_) present();
        }));
    }
    currentDisplay = this;
}

// The order matters. The hooks capture this, so they go first; the router frees its SDL cursors
// while the video still runs; the renderer goes before the window or the framebuffer it draws
// into; the video subsystem is shut down last.
Display::~Display() {
    auto& l = loop::EventLoop::instance();
    for (auto h : hooks_) l.removeFrameHook(h);
    frameDriver_.reset();
    animationDriver_.reset();
    input_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) {
        device::Mouse::reset();  // SDL frees every cursor with the video
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (currentDisplay == this) currentDisplay = nullptr;
}

// A null stage or one already in the list is ignored, so a layer is never drawn twice in a frame.
// A new layer goes on top of the earlier ones.
void Display::addLayer(const std::shared_ptr<display::Stage>& s) {
    if (!s) return;
    for (auto& l : layers_)
        if (l == s) return;
    layers_.push_back(s);
    s->setRequiresRedraw();
}

void Display::removeLayer(const display::Stage* s) {
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(), [&](auto& l) { return l.get() == s; }),
                  layers_.end());
    // The removed layer can no longer ask for a redraw, so the classic stage does it.
    stage_->setRequiresRedraw();
}

void Display::resize(int width, int height) {
    // An unchanged size returns early, which also ends the chain when a "resize" listener asks for
    // the same size again.
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    switch (backend_) {
        case Backend::Null:
            renderer_ = std::make_unique<NullRenderer>(width_, height_);
            break;
        case Backend::Software:
            // The renderer draws straight into the old framebuffer's pixels, so it must be gone
            // before that bitmap is replaced.
            renderer_.reset();
            framebuffer_ = std::make_shared<draw::BitmapData>(width_, height_, true, 0);
            renderer_ = retainedFor(SdlRenderer::forBitmap(*framebuffer_));
            break;
        case Backend::Window:
            // The window's renderer draws at the window's size, into a
            // surface made anew.
            if (auto* sdl = dynamic_cast<SdlRenderer*>(renderer_.get())) sdl->invalidate();
            break;
    }
    for (auto& l : layers_) l->setRequiresRedraw();
    // The stage is resized last, so its "resize" listeners already find the display's new width
    // and height.
    stage_->resize(width_, height_);
    stage_->setRequiresRedraw();
}

draw::Matrix Display::fitTransform(double w, double h, double windowWidth, double windowHeight) {
    if (w <= 0 || h <= 0) return {};
    // The smaller ratio makes the whole content fit. For 1280 × 800 content in a 1600 × 800 window
    // the ratios are 1.25 and 1, so the scale is 1, the horizontal offset (1600 - 1280) / 2 = 160
    // and the vertical one 0.
    double s = std::min(windowWidth / w, windowHeight / h);
    return draw::Matrix{s, 0, 0, s, (windowWidth - w * s) / 2, (windowHeight - h * s) / 2};
}

draw::Matrix Display::layerTransform(const display::Stage& l) const {
    return fitTransform(l.stageWidth(), l.stageHeight(), width_, height_);
}

namespace {
// Paints the window outside `area` (window pixels) in the colour: what a
// layer draws beyond its stage does not show in the bars beside it.
void paintOutside(render::IRenderer& r, const draw::Rectangle& area, int width, int height, uint32_t rgb) {
    const float x0 = float(std::max(0.0, area.x)), y0 = float(std::max(0.0, area.y));
    const float x1 = float(std::min(double(width), area.right())), y1 = float(std::min(double(height), area.bottom()));
    const float w = float(width), h = float(height);
    // Top and bottom bars span the full width; left and right ones only the height between them,
    // so no two overlap. With an area from x 160 to 1440 over the full height of a 1600 × 800
    // window, the left bar is 0 to 160, the right one 1440 to 1600, and the other two have no
    // height and are skipped.
    const float bars[4][4] = {{0, 0, w, y0}, {0, y1, w, h}, {0, y0, x0, y1}, {x1, y0, w, y1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (const auto& b : bars) {
        if (b[2] - b[0] <= 0 || b[3] - b[1] <= 0) continue;
        render::Vertex v[4];
        const float corners[4][2] = {{b[0], b[1]}, {b[2], b[1]}, {b[2], b[3]}, {b[0], b[3]}};
        for (int i = 0; i < 4; ++i) {
            v[i].x = corners[i][0];
            v[i].y = corners[i][1];
            v[i].r = uint8_t(rgb >> 16);
            v[i].g = uint8_t(rgb >> 8);
            v[i].b = uint8_t(rgb);
        }
        r.drawTriangles(nullptr, v, 4, indices, 6, false);
    }
}
}  // namespace

draw::Rectangle Display::layersArea() const {
    draw::Rectangle area;
    for (auto& l : layers_)
        area = area.united(layerTransform(*l).transformRect({0, 0, double(l->stageWidth()), double(l->stageHeight())}));
    return area;
}

// The cover is worked out again only when the stage's tree, some bitmap, the window size or the
// layers' area has changed. It also refreshes coverArea_ and layersCovered_, so renderFrame has to
// call it before reading either.
const std::vector<const display::DisplayObject*>& Display::stageCover() {
    const uint64_t stageVersion = stage_->treeVersion(), pixels = draw::BitmapData::changeCount();
    const draw::Rectangle area = layersArea();
    if (stageVersion != coverStage_ || pixels != coverPixels_ || width_ != coverWidth_ || height_ != coverHeight_ ||
        area != coverArea_) {
        cover_ = render::opaqueCover(*stage_, width_, height_);
        // A layer fitted into a window of another shape leaves bars, which
        // the stage need not cover for the layers to be hidden.
        layersCovered_ = !cover_.empty() || (!area.isEmpty() && !render::opaqueCover(*stage_, area).empty());
        coverStage_ = stageVersion;
        coverPixels_ = pixels;
        coverWidth_ = width_;
        coverHeight_ = height_;
        coverArea_ = area;
    }
    return cover_;
}

bool Display::renderFrame(bool force) {
    if (!renderer_) return false;
    const auto& cover = stageCover();
    const bool covered = layersCovered_;
    // The front entry of layers_ is the bottom layer, and its colour wins over the classic
    // stage's.
    const uint32_t bg = layers_.empty() ? stage_->color : layers_.front()->color;
    auto layerVersions = [&] {
        std::vector<uint64_t> v;
        v.reserve(layers_.size());
        for (auto& l : layers_) v.push_back(l->treeVersion());
        return v;
    };
    // Hidden layers may change without causing a frame, so their versions are not compared while
    // covered. Uncovering them takes a change of the stage, a bitmap, the size or the area; the
    // first three tests or the cover's own update take note of it. The number of layers counts
    // even when they are hidden.
    if (!force && shown_.valid && stage_->treeVersion() == shown_.stage &&
        draw::BitmapData::changeCount() == shown_.pixels && bg == shown_.background &&
        shown_.layers.size() == layers_.size() && (covered || layerVersions() == shown_.layers))
        return false;
    // The stage colour is used as RGB only; the top byte is set so that the background is opaque.
    renderer_->beginFrame(0xFF000000u | bg);
    SceneRenderer scene(*renderer_);
    if (!covered && !layers_.empty()) {
        // The copy holds the stages and keeps the loop valid should layers_ change while a layer
        // is drawn.
        auto layers = layers_;
        for (auto& l : layers) scene.drawTree(*l, layerTransform(*l));
        // Painted after the layers, to hide what they draw beyond their stages, and before the
        // classic stage, which may draw over the bars. coverArea_ is the union of the layers'
        // areas.
        paintOutside(*renderer_, coverArea_, width_, height_, bg);
    }
    scene.drawTree(*stage_, {}, cover);
    renderer_->endFrame();
    render::pruneTextureVariants();
    const bool changed = renderer_->frameChanged();
    // Drawing itself may change what it reads (caches, text): what counts
    // is the state once the frame is done.
    shown_.stage = stage_->treeVersion();
    shown_.pixels = draw::BitmapData::changeCount();
    shown_.layers = layerVersions();
    shown_.background = bg;
    shown_.valid = true;
    // shown_ is already up to date here, so an identical frame is not tried again, and
    // framesDrawn_ counts only frames whose output differed.
    if (!changed) return false;  // the same calls as the frame before: nothing to show anew
    ++framesDrawn_;
    return true;
}

void Display::exposed() {
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer_.get());
    if (sdl && sdl->retained()) {  // the kept pixels are shown again
        sdl->showAllAtNextPresent();
        presentAgain_ = true;
    }
    else stage_->setRequiresRedraw();
}

std::string Display::rendererName() const { return renderer_ ? renderer_->name() : "none"; }

void Display::present() {
    presentAgain_ = false;
    if (renderer_) renderer_->present();
}

draw::BitmapDataPtr Display::captureFrame() {
    if (!renderer_) return nullptr;
    // A window's back buffer is only defined between drawing and presenting.
    renderFrame(backend_ == Backend::Window || framesDrawn_ == 0);
    return renderer_->readPixels();
}

bool Display::saveFrameToPng(const std::string& path) {
    auto frame = captureFrame();
    return frame && frame->savePng(path);
}

}  // namespace platform::screen
