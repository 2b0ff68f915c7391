/*
 * Shows a message that bounces up to full size, stays for a while and then removes itself. setText
 * attaches the field to parent_ and starts the tween; its completion starts a delayed call, which
 * removes the text and then sends SHOWING_TEXT_COMPLETE. The object must be owned by a shared_ptr
 * before setText is called, because the tween and callbacks take references from it.
 */
#include "subApplications/vozizidOru/gameObjects/view/Text.hpp"

#include "platform/events/Event.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

Text* Text::instance = nullptr;

Text::Text(platform::display::DisplayObjectContainer* parent, int width, int height, const std::string& text,
           double size, uint32_t color)
    : platform::gpu::TextField(width, height, text, FONT, size, color),
      parent_(parent),
      stageWidth_(width),
      stageHeight_(height) {
    instance = this;
    setHAlign("center");
    setVAlign("center");
    setTouchable(false);
}

Text::~Text() {
    if (tween_) platform::anim::defaultJuggler().remove(tween_.get());
    if (instance == this) instance = nullptr;
}

// The width changes with the scale, so this has to run again as the text grows: a stage width of
// 800 and a current width of 400 give x = 200.
void Text::recentre() {
    setX((stageWidth_ - width()) / 2);
    setY((stageHeight_ - height()) / 2);
}

void Text::setText(const std::string& text, double animationTime, double displayTextTime) {
    displayTextTime_ = displayTextTime;
    platform::gpu::TextField::setText(text);
    setScale(END_SCALE);
    // The constructor only stores the parent, and remove detaches the text, so each showing
    // attaches it when needed.
    if (parent_ && parent() != parent_) parent_->addChild(sharedAs<Text>());
    setScale(START_SCALE);
    recentre();
    auto& juggler = platform::anim::defaultJuggler();
    auto self = sharedAs<Text>();
    if (!tween_) tween_ = std::make_shared<platform::anim::Tween>(self, animationTime, "easeOutBounce");
    else tween_->reset(self, animationTime, "easeOutBounce");
    tween_->animate("scaleX", END_SCALE).animate("scaleY", END_SCALE).animate("x", 0).animate("y", 0);
    // Runs after each step and replaces the tweened x and y with the centred position.
    tween_->onUpdate = [this] { recentre(); };
    // Weak, so that a waiting callback does not keep the text alive and does nothing once it is
    // gone.
    std::weak_ptr<Text> weak = self;
    tween_->onComplete = [weak] {
        auto t = weak.lock();
        if (!t) return;
        platform::anim::defaultJuggler().remove(t->tween_.get());
        platform::anim::defaultJuggler().delayCall(
            [weak] {
                if (auto b = weak.lock()) {
                    b->remove();
                    b->dispatchEvent(std::make_shared<platform::events::Event>(SHOWING_TEXT_COMPLETE));
                }
            },
            t->displayTextTime_);
    };
    // A tween restarted midway is still in the juggler and must not be added twice.
    if (!juggler.contains(tween_.get())) juggler.add(tween_);
}

void Text::remove() {
    if (tween_) platform::anim::defaultJuggler().remove(tween_.get());
    platform::gpu::TextField::setText("");
    removeFromParent();
}

void Text::cleanup() {
    remove();
    // A later setText then no longer attaches the text anywhere.
    parent_ = nullptr;
    tween_ = nullptr;
}

}  // namespace subApplications::vozizidOru::gameObjects::view
