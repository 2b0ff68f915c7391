/*
 * Runs a one-time show of two characters from this sprite's own frame event. play() puts both on
 * display and starts the ticking; the first character's callback reaches end(), which stops the
 * ticking and takes both down. They are kept after that, so play() can run again until cleanup()
 * drops them.
 */
#include "subApplications/vozizidOru/gameObjects/gameView/Explosion.hpp"

#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

using characterBaseObjects::Factory;
using platform::events::Event;

Explosion::Explosion() {
    tick_ = platform::events::Listener::bind(this, &Explosion::tick);
    first_ = Factory::createCharacterForXmlAssetName(ASSET);
    second_ = Factory::createCharacterForXmlAssetName(ASSET);
    if (first_) first_->setTransformationMatrix({0.897552490234375, 0, 0, 1.2947845458984375, 189.6, 98.3});
    if (second_) second_->setTransformationMatrix({-0.802703857421875, 0, 0, 1.157958984375, 627.2, 110.05});
}

Explosion::~Explosion() {
    if (ticking_) removeEventListener(Event::ENTER_FRAME, tick_);
}

void Explosion::play() {
    if (!stage()) return;
    // Removed before it is added, so a play() during a running show does not leave two
    // registrations.
    removeEventListener(Event::ENTER_FRAME, tick_);
    addEventListener(Event::ENTER_FRAME, tick_);
    ticking_ = true;
    if (first_) {
        addChild(first_);
        first_->setCallback([this] { end(); });
        first_->setPlaying(true);
    }
    if (second_) {
        addChild(second_);
        second_->setPlaying(true);
    }
}

void Explosion::tick(Event&) {
    // Holds this object until the tick returns, even if ending the show releases the last outside
    // reference.
    auto keep = shared_from_this();
    if (first_) first_->onEnterFrame();
    // The first character's step may have run end(), which clears ticking_; the second must then
    // not advance.
    if (second_ && ticking_) second_->onEnterFrame();
}

void Explosion::end() {
    removeEventListener(Event::ENTER_FRAME, tick_);
    ticking_ = false;
    for (auto& c : {first_, second_}) {
        if (!c) continue;
        c->removeFromParent();
        c->setPlaying(false);
    }
}

void Explosion::stop() {
    if (first_) first_->setCallback(nullptr);
    end();
}

void Explosion::resetToFirstFrame() {
    if (first_) first_->resetToFirstFrame();
    if (second_) second_->resetToFirstFrame();
}

void Explosion::cleanup() {
    removeEventListener(Event::ENTER_FRAME, tick_);
    ticking_ = false;
    for (auto& c : {first_, second_})
        if (c) c->cleanup();
    removeChildren();
    first_ = second_ = nullptr;
}

}  // namespace subApplications::vozizidOru::gameObjects::gameView
