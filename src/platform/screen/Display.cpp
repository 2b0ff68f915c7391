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
}

Display* Display::current() { return currentDisplay; }

Display::Display(const DisplayOptions& o) : width_(o.width), height_(o.height), backend_(o.backend) {
    stage_ = std::make_shared<display::Stage>(width_, height_);
    input_ = std::make_unique<screen::InputRouter>(*this);
    switch (backend_) {
        case Backend::Null:
            renderer_ = std::make_unique<NullRenderer>(width_, height_);
            break;
        case Backend::Software:
            framebuffer_ = std::make_shared<draw::BitmapData>(width_, height_, true, 0);
            renderer_ = SdlRenderer::forBitmap(*framebuffer_);
            break;
        case Backend::Window:
            if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
                base::trace(std::string("[Display] no video: ") + SDL_GetError());
                break;
            }
            sdlVideo_ = true;
            if (keepAwake()) SDL_DisableScreenSaver();
            window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                                       SDL_WINDOW_SHOWN | (o.resizable ? SDL_WINDOW_RESIZABLE : 0));
            if (!window_) {
                base::trace(std::string("[Display] no window: ") + SDL_GetError());
                break;
            }
            if (o.resizable) SDL_SetWindowMinimumSize(window_, MIN_RESIZABLE_WIDTH, MIN_RESIZABLE_HEIGHT);
            renderer_ = SdlRenderer::forWindow(window_, o.accelerated);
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
        hooks_.push_back(l.addFrameHook(loop::FramePhase::Present, [this] {
            if (drewThisFrame_) present();
        }));
    }
    currentDisplay = this;
}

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
    stage_->setRequiresRedraw();
}

void Display::resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    switch (backend_) {
        case Backend::Null:
            renderer_ = std::make_unique<NullRenderer>(width_, height_);
            break;
        case Backend::Software:
            renderer_.reset();
            framebuffer_ = std::make_shared<draw::BitmapData>(width_, height_, true, 0);
            renderer_ = SdlRenderer::forBitmap(*framebuffer_);
            break;
        case Backend::Window:
            break;  // the window's renderer draws at the window's size
    }
    for (auto& l : layers_) l->setRequiresRedraw();
    stage_->resize(width_, height_);
    stage_->setRequiresRedraw();
}

draw::Matrix Display::layerTransform(const display::Stage& l) const {
    if (l.stageWidth() <= 0 || l.stageHeight() <= 0) return {};
    double s = std::min(double(width_) / l.stageWidth(), double(height_) / l.stageHeight());
    return draw::Matrix{s, 0, 0, s, (width_ - l.stageWidth() * s) / 2, (height_ - l.stageHeight() * s) / 2};
}

const std::vector<const display::DisplayObject*>& Display::stageCover() {
    const uint64_t stageVersion = stage_->treeVersion(), pixels = draw::BitmapData::changeCount();
    if (stageVersion != coverStage_ || pixels != coverPixels_ || width_ != coverWidth_ || height_ != coverHeight_) {
        cover_ = render::opaqueCover(*stage_, width_, height_);
        coverStage_ = stageVersion;
        coverPixels_ = pixels;
        coverWidth_ = width_;
        coverHeight_ = height_;
    }
    return cover_;
}

bool Display::renderFrame(bool force) {
    if (!renderer_) return false;
    const auto& cover = stageCover();
    const bool covered = !cover.empty();
    const uint32_t bg = layers_.empty() ? stage_->color : layers_.front()->color;
    auto layerVersions = [&] {
        std::vector<uint64_t> v;
        v.reserve(layers_.size());
        for (auto& l : layers_) v.push_back(l->treeVersion());
        return v;
    };
    if (!force && shown_.valid && stage_->treeVersion() == shown_.stage &&
        draw::BitmapData::changeCount() == shown_.pixels && bg == shown_.background &&
        shown_.layers.size() == layers_.size() && (covered || layerVersions() == shown_.layers))
        return false;
    renderer_->beginFrame(0xFF000000u | bg);
    SceneRenderer scene(*renderer_);
    if (!covered) {
        auto layers = layers_;
        for (auto& l : layers) scene.drawTree(*l, layerTransform(*l));
    }
    scene.drawTree(*stage_, {}, cover);
    renderer_->endFrame();
    render::pruneTextureVariants();
    // Drawing itself may change what it reads (caches, text): what counts
    // is the state once the frame is done.
    shown_.stage = stage_->treeVersion();
    shown_.pixels = draw::BitmapData::changeCount();
    shown_.layers = layerVersions();
    shown_.background = bg;
    shown_.valid = true;
    ++framesDrawn_;
    return true;
}

std::string Display::rendererName() const { return renderer_ ? renderer_->name() : "none"; }

void Display::present() {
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
