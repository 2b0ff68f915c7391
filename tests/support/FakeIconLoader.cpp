/*
 * Makes icons that need no files: the loader records each request and returns an icon holding a
 * colour, a size and the outcome. Nothing is drawn until startLoading() is called; the icon then
 * posts a task to the event loop, which adds the face to the holder and sends the loaded or failed
 * event. A test must therefore run the loop before it looks for either.
 */
#include "support/FakeIconLoader.hpp"


#include "platform/display/Graphics.hpp"
#include "platform/loop/EventLoop.hpp"
#include "utilities/iconLoaderUtility/IconEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

namespace testsupport {

namespace display = platform::display;
using utilities::iconLoaderUtility::IconEvent;

namespace {

class FakeIcon : public platform::events::EventDispatcher, public virtual utilities::iconLoaderUtility::IIcon {
public:
    // The fail flag is copied here, so changing it on the loader later does not affect icons
    // already handed out.
    FakeIcon(std::shared_ptr<display::DisplayObjectContainer> holder, uint32_t colour, double size, bool fail)
        : holder_(std::move(holder)), colour_(colour), size_(size), fail_(fail) {}
    void addEventListener(const std::string& type, const platform::events::Listener& listener, bool useCapture,
                          int priority, bool weak) override {
        EventDispatcher::addEventListener(type, listener, useCapture, priority, weak);
    }
    void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                             bool useCapture) override {
        EventDispatcher::removeEventListener(type, listener, useCapture);
    }
    void startLoading() override {
        // The task holds only a weak reference, so an icon released before its turn neither draws
        // nor reports. The locked pointer then keeps the icon alive while handlers run, even if
        // one drops the last outside reference.
        std::weak_ptr<platform::base::Object> weak = weak_from_this();
        platform::loop::EventLoop::instance().post([this, weak] {
            auto self = weak.lock();
            if (!self) return;
            // Without a holder nothing is drawn, yet the loaded event is still sent.
            if (!fail_ && holder_) draw();
            dispatchEvent(std::make_shared<IconEvent>(fail_ ? IconEvent::ICON_FAILED_TO_LOAD : IconEvent::ICON_LOADED));
        });
    }

private:
    void draw() {
        auto face = std::make_shared<display::Sprite>();
        auto& g = face->graphics();
        // Positions scale with the radius: a size of 128 gives r = 64, a face of radius 60 and a
        // dark disc behind it, set 2 lower, that reaches down to 130.
        const double r = size_ / 2;
        g.beginFill(0x1C1030);
        g.drawCircle(r, r + 2, r);
        g.endFill();
        g.beginFill(colour_);
        g.drawCircle(r, r, r - 4);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawCircle(r * 0.65, r * 0.8, r * 0.2);
        g.drawCircle(r * 1.35, r * 0.8, r * 0.2);
        g.endFill();
        g.beginFill(0x1C1030);
        g.drawCircle(r * 0.68, r * 0.84, r * 0.09);
        g.drawCircle(r * 1.32, r * 0.84, r * 0.09);
        g.drawEllipse(r * 0.85, r * 1.2, r * 0.3, r * 0.2);
        g.endFill();
        holder_->addChild(face);
    }
    std::shared_ptr<display::DisplayObjectContainer> holder_;
    uint32_t colour_;
    double size_;
    bool fail_;
};

}  // namespace

utilities::iconLoaderUtility::IIconPtr FakeIconLoader::getIconUsingPIcon(
    const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon,
    const std::shared_ptr<display::DisplayObjectContainer>& holder, bool autoPlay, double scale) {
    // A missing record or a missing name is logged as an empty name.
    const std::string name = icon ? icon->getIconName().value_or("") : std::string();
    asked.push_back({name, autoPlay, scale});
    uint32_t hash = 2166136261u;  // FNV-1a: the same colour on every machine
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Keeps the low seven bits of each channel and sets the top one, so every channel lies between
    // 128 and 255: 0x1C becomes 0x9C. The face stays light against its dark rim.
    const uint32_t colour = (hash & 0x7F7F7F) | 0x808080;
    return std::make_shared<FakeIcon>(holder, colour, pictureSize * scale, fail);
}

}  // namespace testsupport
