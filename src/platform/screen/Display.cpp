#include "platform/screen/Display.hpp"

#include <SDL.h>

#include "platform/base/Trace.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/device/Mouse.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/InputRouter.hpp"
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
            window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                                       SDL_WINDOW_SHOWN);
            if (!window_) {
                base::trace(std::string("[Display] no window: ") + SDL_GetError());
                break;
            }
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

bool Display::renderFrame(bool force) {
    if (!renderer_) return false;
    uint64_t change = display::DisplayObject::changeCount();
    if (!force && framesDrawn_ > 0 && change == lastChange_) return false;
    uint32_t bg = layers_.empty() ? stage_->color : layers_.front()->color;
    renderer_->beginFrame(0xFF000000u | bg);
    SceneRenderer scene(*renderer_);
    auto layers = layers_;
    for (auto& l : layers) {
        draw::Matrix m;
        if (l->stageWidth() > 0 && l->stageHeight() > 0)
            m = draw::Matrix{double(width_) / l->stageWidth(), 0, 0, double(height_) / l->stageHeight(), 0, 0};
        scene.drawTree(*l, m);
    }
    scene.drawTree(*stage_);
    renderer_->endFrame();
    render::pruneTextureVariants();
    lastChange_ = display::DisplayObject::changeCount();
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
