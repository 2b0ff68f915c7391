/*
 * Draws one board cell by listening to its Node and building sprites inside a container that can
 * be shaken without moving the view itself. Node events lead to a rebuild of the atom image, of
 * the looks of a special kind, or to a removal animation. Births and removals end here first and
 * are then reported back to the Node, which waits for them as long as the view is attached. The
 * frame listener runs only while something needs stepping. The Node is not owned: it must outlive
 * the view or be ended with Node::destroy(), whose event makes the view let go.
 */
#include "subApplications/vozizidOru/gameObjects/NodeView.hpp"

#include "platform/anim/Juggler.hpp"
#include "platform/base/Trace.hpp"
#include "platform/events/Event.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/events/NodeEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"
#include "subApplications/vozizidOru/utils/uMath.hpp"

namespace subApplications::vozizidOru::gameObjects {

using enum_::Config;
using enum_::Constants;
using events::NodeEvent;
using platform::events::Event;

namespace {
// One list serves both adding and removing, so the two cannot drift apart. PRE_ANIMATION_COMPLETE
// is not in it because the view itself causes that event.
const char* const kNodeEvents[] = {NodeEvent::COLOR_CHANGED, NodeEvent::KIND_CHANGED, NodeEvent::SELECTED_CHANGED,
                                   NodeEvent::REMOVE_STARTED, NodeEvent::DESTROYED};
}

NodeView::NodeView(Node* node) : node_(node) {
    nodeListener_ = platform::events::Listener::bind(this, &NodeView::onNodeEvent);
    preBonusListener_ = platform::events::Listener::bind(this, &NodeView::onPreBonusComplete);
    explodeListener_ = platform::events::Listener::bind(this, &NodeView::onExplodeComplete);
    frame_ = platform::events::Listener::bind(this, &NodeView::onFrame);
    jitterContainer_ = std::make_shared<platform::gpu::Sprite>();
    addChild(jitterContainer_);
    if (node_) {
        for (const char* t : kNodeEvents) node_->addEventListener(t, nodeListener_);
        // From here on the Node leaves the timing of new animations to this view.
        node_->attachView();
        follow();
        // The atom image has to exist before the special looks, since a birth sprite is handed a
        // pointer to it.
        buildChildren();
        if (node_->isBonus()) buildBonusChildren(node_->isPlayingPreAnimation());
    }
}

NodeView::~NodeView() { destroy(); }

// Runs on the DESTROYED event and again from the destructor. The second pass stops at the null
// node_, so the view detaches only once.
void NodeView::destroy() {
    if (frameListener_) removeEventListener(Event::ENTER_FRAME, frame_), frameListener_ = false;
    if (preBonusAnimation_) preBonusAnimation_->removeEventListener(Event::COMPLETE, preBonusListener_);
    if (explodeAnimation_) explodeAnimation_->stopAnimation(*jitterContainer_, explodeListener_);
    if (!node_) return;
    for (const char* t : kNodeEvents) node_->removeEventListener(t, nodeListener_);
    node_->detachView();
    node_ = nullptr;
}

int NodeView::colorIndex() const { return node_ ? node_->colorIndex() : -1; }

// onFrame() does not call this, so following a moving cell takes regular calls from elsewhere.
void NodeView::follow() {
    if (!node_) return;
    setX(node_->x());
    setY(node_->y());
}

void NodeView::onNodeEvent(Event& e) {
    if (!node_) return;
    const std::string& t = e.type();
    if (t == NodeEvent::COLOR_CHANGED) {
        buildChildren();
        // The looks follow the colour, and come back after a removal.
        if (node_->isBonus() && (looksCleared_ || looksColor_ != colorIndex() || looksKind_ != int(node_->kind())))
            buildBonusChildren(node_->isPlayingPreAnimation());
    } else if (t == NodeEvent::KIND_CHANGED) {
        // The cast relies on Node::notify() sending this type as a NodeEvent.
        buildBonusChildren(static_cast<NodeEvent&>(e).preAnimationEnabled);
    } else if (t == NodeEvent::SELECTED_CHANGED) {
        setSelected(node_->selected());
    } else if (t == NodeEvent::REMOVE_STARTED) {
        playRemoveAnimation();
    } else if (t == NodeEvent::DESTROYED) {
        destroy();
    }
}

// Reuses the image object and swaps its texture. If no texture is found, an existing image keeps
// the one it has. Re-adding the image also brings the atom back after a removal has emptied the
// container.
void NodeView::buildChildren() {
    if (!node_) return;
    auto* assets = resource::Assets::getInstance();
    auto texture = assets && node_->colorIndex() >= 0 ? assets->getTexture(node_->colorId()) : nullptr;
    if (image_ && image_->parent()) image_->removeFromParent();
    if (!image_) {
        image_ = std::make_shared<platform::gpu::Image>(texture);
        if (!texture) image_->setBounds({0, 0, 0, 0});
        // The pivot is set at the first build only, to the middle of the tile or of the texture,
        // so that the Node's x and y mark the atom's centre.
        setPivotX(Constants::TILE_SIZE / 2.0);
        setPivotY(Constants::TILE_SIZE / 2.0);
        if (texture) setPivotX(texture->width() / 2), setPivotY(texture->height() / 2);
    } else if (texture) {
        image_->setTexture(texture);
    }
    // A glow rectangle or birth sprite lies at index 0, and the atom goes right above it. The
    // image was taken out before, so the child count covers the other sprites only.
    int at = (glowRectangle_ || preBonusAnimation_) && jitterContainer_->numChildren() > 0 ? 1 : 0;
    jitterContainer_->addChildAt(image_, at);
}

// Each pooled animation is stopped before it is returned, or its next user would get an object
// still attached here.
void NodeView::clearBonusLooks() {
    if (electronAnimation_) {
        electronAnimation_->stopAnimation(*jitterContainer_);
        NodeAnimation::returnNodeAnimationToPool(electronAnimation_);
        electronAnimation_ = nullptr;
    }
    if (starsAnimation_) {
        starsAnimation_->stopAnimation(*jitterContainer_);
        NodeAnimation::returnNodeAnimationToPool(starsAnimation_);
        starsAnimation_ = nullptr;
    }
    if (glowOutline_) glowOutline_->cleanup(), glowOutline_->removeFromParent(), glowOutline_ = nullptr;
    if (glowRectangle_) glowRectangle_->cleanup(), glowRectangle_->removeFromParent(), glowRectangle_ = nullptr;
    if (preBonusAnimation_) {
        preBonusAnimation_->removeEventListener(Event::COMPLETE, preBonusListener_);
        preBonusAnimation_->cleanup();
        preBonusAnimation_->removeFromParent();
        preBonusAnimation_ = nullptr;
    }
    // The image and the container outlast the looks, so a leftover colour matrix or jitter offset
    // would show on the plain atom.
    if (image_) image_->setColorMatrix(std::nullopt);
    jitterContainer_->setX(0);
    jitterContainer_->setY(0);
    setSelected(false);
}

// Starts from a clean state and notes the colour and kind it builds for; the COLOR_CHANGED handler
// compares these to avoid rebuilding looks that still fit. An ordinary kind ends up with no looks.
void NodeView::buildBonusChildren(bool preAnimationEnabled) {
    if (!node_) return;
    clearBonusLooks();
    looksCleared_ = false;
    looksColor_ = colorIndex();
    looksKind_ = int(node_->kind());
    if (node_->isBonus()) {
        if (preAnimationEnabled) {
            preBonusAnimation_ = std::make_shared<view::PreBonusAnimationSprite>(node_->colorId());
            preBonusAnimation_->setAtomImage(image_.get());
            preBonusAnimation_->addEventListener(Event::COMPLETE, preBonusListener_);
            jitterContainer_->addChildAt(preBonusAnimation_, 0);
        } else {
            birthEnd();
        }
    }
    updateFrameListener();
}

// Puts up the lasting looks of a special kind, either straight away or when the birth sprite has
// finished.
void NodeView::birthEnd() {
    if (preBonusAnimation_) {
        preBonusAnimation_->removeEventListener(Event::COMPLETE, preBonusListener_);
        preBonusAnimation_->cleanup();
        preBonusAnimation_->removeFromParent();
        preBonusAnimation_ = nullptr;
    }
    if (!node_) return;
    // A cell without a colour has index -1, which would run outside the tint table, so it takes
    // entry 0.
    int c = colorIndex() >= 0 ? colorIndex() : 0;
    if (node_->kind() == Node::Kind::BonusFour) {
        if (!electronAnimation_) {
            electronAnimation_ = NodeAnimation::getNodeAnimation(Constants::ELECTRON);
            electronAnimation_->playAnimation(*jitterContainer_, Constants::UNSTABLE_ELECTRON_TINT[size_t(c)]);
        } else {
            jitterContainer_->addChild(electronAnimation_->displayObject());
        }
    } else if (node_->kind() == Node::Kind::BonusFive) {
        glowRectangle_ = std::make_shared<view::GlowRectangle>(node_->colorId());
        // Index 0 puts the rectangle behind the atom, while the outline and then the stars are
        // added on top.
        jitterContainer_->addChildAt(glowRectangle_, 0);
        glowOutline_ = std::make_shared<view::GlowOutline>(node_->colorId());
        jitterContainer_->addChild(glowOutline_);
        if (!starsAnimation_) {
            starsAnimation_ = NodeAnimation::getNodeAnimation(Constants::STARS_SHIMMER);
            starsAnimation_->playAnimation(*jitterContainer_);
        } else {
            jitterContainer_->addChild(starsAnimation_->displayObject());
        }
    }
}

// The lasting looks are in place before the Node is told, so listeners to its
// PRE_ANIMATION_COMPLETE find the view finished.
void NodeView::onPreBonusComplete(Event&) {
    birthEnd();
    updateFrameListener();
    if (node_) node_->preAnimationComplete();
}

// Call this after any change to the kind, looksCleared_ or the shrink flag. frameListener_ records
// the registration and prevents a second one.
void NodeView::updateFrameListener() {
    bool want = (node_ && node_->isBonus() && !looksCleared_) || shrinkAnimationInProgress_;
    if (want && !frameListener_) addEventListener(Event::ENTER_FRAME, frame_), frameListener_ = true;
    else if (!want && frameListener_) removeEventListener(Event::ENTER_FRAME, frame_), frameListener_ = false;
}

void NodeView::onFrame(Event&) {
    // Ending a removal below calls listeners that may drop the last outside reference to this
    // view; the local one keeps it alive until the method returns.
    auto keep = shared_from_this();
    if (electronAnimation_) {
        // The counter makes the shake slower than the frame rate: with a delay of 2, two frames
        // count up and the third moves the container.
        if (jitterDelayCount_ >= Config::jitterDelay) {
            jitterContainer_->setX(utils::uMath::random(Config::jitterLower, Config::jitterHigh));
            jitterContainer_->setY(utils::uMath::random(Config::jitterLower, Config::jitterHigh));
            jitterDelayCount_ = 0;
        } else {
            ++jitterDelayCount_;
        }
        electronAnimation_->onEnterFrame();
    } else if (starsAnimation_) {
        starsAnimation_->onEnterFrame();
    }
    if (glowOutline_) glowOutline_->onEnterFrame();
    if (glowRectangle_) glowRectangle_->onEnterFrame();
    if (preBonusAnimation_) preBonusAnimation_->onEnterFrame();
    // The atom first swells, then shrinks. The frame that finds the scale above SCALE_MAX only
    // switches phase. SHRINK_RATE is added, so it has to be negative for the shrinking to end.
    if (shrinkAnimationInProgress_) {
        if (grow_) {
            if (scaleX() > SCALE_MAX) grow_ = false;
            else setWidth(width() + GROW_RATE), setHeight(height() + GROW_RATE);
        } else if (width() + SHRINK_RATE > 0) {
            setWidth(width() + SHRINK_RATE);
            setHeight(height() + SHRINK_RATE);
        } else {
            // The view stays with its cell, so full size is restored for the next atom. The flag
            // and the listener are settled before removalDone(), whose listeners may start another
            // removal.
            setScale(1);
            shrinkAnimationInProgress_ = false;
            updateFrameListener();
            removalDone();
        }
    }
}

// The early return on an unchanged state matters when deselecting, because the second branch uses
// selectedAnimation_ without a null check.
void NodeView::setSelected(bool selected) {
    if (selected == isSelected()) return;
    if (selected) {
        selectedAnimation_ = NodeAnimation::getNodeAnimation(Constants::OVER);
        selectedAnimation_->playAnimation(*jitterContainer_);
    } else {
        selectedAnimation_->stopAnimation(*jitterContainer_);
        NodeAnimation::returnNodeAnimationToPool(selectedAnimation_);
        selectedAnimation_ = nullptr;
    }
}

void NodeView::playRemoveAnimation() {
    if (!node_) return;
    auto removal = node_->removal();
    if (removal == Node::Removal::Eliminate || removal == Node::Removal::Explode) {
        int c = colorIndex() >= 0 ? colorIndex() : 0;
        setSelected(false);
        clearBonusLooks();
        // Takes out the atom image too, though image_ keeps the object for buildChildren() to add
        // again.
        jitterContainer_->removeChildren();
        // Makes the next COLOR_CHANGED rebuild the looks even if colour and kind are the same as
        // before. It must precede updateFrameListener(), which reads it.
        looksCleared_ = true;
        updateFrameListener();
        if (explodeAnimation_) {
            platform::base::trace("[NodeView].explode() PROBLEM: nodeAninmation exists!");
            explodeAnimation_->stopAnimation(*jitterContainer_, explodeListener_);
            NodeAnimation::returnNodeAnimationToPool(explodeAnimation_);
        }
        explodeAnimation_ = NodeAnimation::getNodeAnimation(removal == Node::Removal::Eliminate ? Constants::ELIMINATE
                                                                                                : Constants::EXPLODE);
        if (explodeAnimation_->numFrames() == 0) {
            // Nothing to play: the removal still ends, on the next frame.
            NodeAnimation::returnNodeAnimationToPool(explodeAnimation_);
            explodeAnimation_ = nullptr;
            // Ending at once would report back while Node::playRemoveAnimation() is still sending
            // REMOVE_STARTED. The weak pointer lets the view go away in the meantime; the delayed
            // call then does nothing.
            std::weak_ptr<NodeView> weak = sharedAs<NodeView>();
            platform::anim::defaultJuggler().delayCall(
                [weak] {
                    if (auto v = weak.lock()) v->removalDone();
                },
                0);
            return;
        }
        explodeAnimation_->playAnimation(*jitterContainer_, Constants::EXPLODE_TINT[size_t(c)], explodeListener_);
    } else if (removal == Node::Removal::Shrink) {
        // The atom and its special looks stay up and shrink together; onFrame() does the steps.
        shrinkAnimationInProgress_ = true;
        grow_ = true;
        updateFrameListener();
    }
}

// The member is cleared and the clip returned before removalDone(), so a removal started by a
// listener finds no animation in its way.
void NodeView::onExplodeComplete(Event&) {
    if (!explodeAnimation_) return;
    auto a = explodeAnimation_;
    explodeAnimation_ = nullptr;
    a->stopAnimation(*jitterContainer_, explodeListener_);
    NodeAnimation::returnNodeAnimationToPool(a);
    removalDone();
}

// Tells the view's own listeners first, then the Node. node_ is checked after the dispatch because
// a listener may have destroyed the cell.
void NodeView::removalDone() {
    dispatchEvent(std::make_shared<Event>(EXPLODE_COMPLETE));
    if (node_) node_->removeAnimationComplete();
}

}  // namespace subApplications::vozizidOru::gameObjects
