/*
 * Wraps one looping character and ties its animation to the stage. The content's own arrival
 * starts it, and this sprite's removal runs cleanup(), which drops the content for good, so a jar
 * put back on the stage later is empty.
 */
#include "subApplications/vozizidOru/gameObjects/gameView/Jar.hpp"

#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

using platform::events::Event;

Jar::Jar(int num) {
    added_ = platform::events::Listener::bind(this, &Jar::onAdded);
    removed_ = platform::events::Listener::bind(this, &Jar::onRemoved);
    // Other numbers build no content and leave an empty sprite.
    if (num == 1 || num == 2) {
        content_ = characterBaseObjects::Factory::createCharacterForXmlAssetName(num == 1 ? "jarSprite1.xml"
                                                                                          : "jarSprite2.xml");
        if (content_) {
            addChild(content_);
            // Children learn of the stage after their parent: wait for the
            // content's own arrival.
            content_->addEventListener(Event::ADDED_TO_STAGE, added_);
        }
    }
    addEventListener(Event::REMOVED_FROM_STAGE, removed_);
}

Jar::~Jar() { cleanup(); }

void Jar::onAdded(Event&) {
    // The content can arrive more than once; only the first arrival starts the animation.
    if (started_ || !content_) return;
    started_ = true;
    content_->addRemoveEnterFrameListener(true);
}

void Jar::onRemoved(Event&) { cleanup(); }

// Can run twice, on leaving the stage and again from the destructor: content_ is null by then and
// is skipped.
void Jar::cleanup() {
    removeEventListener(Event::REMOVED_FROM_STAGE, removed_);
    if (content_) {
        content_->removeEventListener(Event::ADDED_TO_STAGE, added_);
        content_->cleanup();
        content_->removeFromParent();
        content_ = nullptr;
    }
}

}  // namespace subApplications::vozizidOru::gameObjects::gameView
