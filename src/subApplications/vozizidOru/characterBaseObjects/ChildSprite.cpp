/*
 * Drives a container element frame by frame: an ENTER_FRAME listener calls the tick, which
 * advances the container's own player and then hands the frame to its direct element children,
 * nested containers passing it on in turn. The listener in use is kept in current_, so switching,
 * stopping and cleanup remove the same one that was added. A reset re-reads the description but
 * leaves the children alone; they are added and taken away from outside.
 */
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

#include "platform/events/Event.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

using platform::events::Event;

ChildSprite::ChildSprite(const SpriteDescriptionPtr& description, double scaleModifier) {
    ownTick_ = platform::events::Listener::bind(this, &ChildSprite::tick);
    reset(description, scaleModifier);
}

ChildSprite::~ChildSprite() {
    if (current_) removeEventListener(Event::ENTER_FRAME, current_);
}

void ChildSprite::reset(const SpriteDescriptionPtr& description, double scaleModifier) {
    setDescription(description);
    setId(description ? std::string(description->attribute("id")) : std::string());
    takeScaleModifier(scaleModifier);
    initPlayer();
}

void ChildSprite::setPlaying(bool playing) {
    ChildElement::setPlaying(playing);
    for (auto& c : children())
        if (auto* e = dynamic_cast<IChild*>(c.get())) e->setPlaying(playing);
}

void ChildSprite::onEnterFrame() {
    // A player's callback may release the last outside reference to this container, so it holds
    // itself until the frame is done. This needs the object to be owned by a shared_ptr already.
    auto keep = shared_from_this();
    ChildElement::onEnterFrame();
    // A callback may have taken the children away: walk a snapshot.
    auto snapshot = children();
    for (auto& c : snapshot)
        if (auto* e = dynamic_cast<IChild*>(c.get())) e->onEnterFrame();
}

void ChildSprite::tick(Event&) { onEnterFrame(); }

void ChildSprite::cleanup() {
    if (current_) {
        removeEventListener(Event::ENTER_FRAME, current_);
        current_ = nullptr;
    }
    animating_ = false;
    // Cleaning a text field removes it from its parent, which would change the child list during
    // the walk, hence the copy.
    auto snapshot = children();
    for (auto& c : snapshot)
        if (auto* e = dynamic_cast<IChild*>(c.get())) e->cleanup();
    removeChildren();
    if (player_) player_->cleanup();
    player_.reset();
}

void ChildSprite::resetToFirstFrame() {
    if (player_) player_->setFrame(0);
    for (auto& c : children())
        if (auto* e = dynamic_cast<IChild*>(c.get()); e && e->transformObject()) e->transformObject()->setFrame(0);
}

void ChildSprite::setColor(uint32_t rgb) {
    for (auto& c : children())
        if (auto* m = dynamic_cast<platform::gpu::Image*>(c.get())) m->setColor(rgb);
}

void ChildSprite::setCallback(std::function<void()> cb) {
    if (player_) player_->setCallback(std::move(cb));
}

void ChildSprite::addRemoveEnterFrameListener(bool enabled, const platform::events::Listener& handler) {
    if (!stage()) return;
    // Dropping the old handler first means that enabling twice still leaves one tick per frame.
    if (current_) removeEventListener(Event::ENTER_FRAME, current_);
    current_ = nullptr;
    if (enabled) {
        setPlaying(true);
        animating_ = true;
        current_ = handler ? handler : ownTick_;
        addEventListener(Event::ENTER_FRAME, current_);
    } else {
        setPlaying(false);
        animating_ = false;
    }
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
